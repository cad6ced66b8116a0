/*
 * Finds the C for an angle by running a side job on the global plexa. SavedMainState first sets
 * the user's globals aside, then a degree 2 plexa is built from the angle in sp and converge_plexa
 * lifts it. Only a Verified verdict writes *c, and the destructor restores the globals on each
 * return from then on.
 */
#include "engine/refined_centre.h"

#include "engine/converge.h"
#include "engine/goingson.h"
#include "engine/plexa.h"
#include "engine/polynomial.h"
#include "engine/readoff.h"

namespace {

// The user's plexa and polynomial, put back when the side work ends.
class SavedMainState {
  public:
    SavedMainState() : plexa_(sp), c_(C), a_(A), b_(B), d_(d), shift_(shift) {
        // sp's legs now belong to the copy; sp starts empty.
        plexa_init_empty();
    }
    // The side job's legs are freed while sp still holds them; after the assignment this call
    // would free the user's legs.
    ~SavedMainState() {
        free_plexa(&sp);
        sp = plexa_;
        C = c_;
        A = a_;
        B = b_;
        d = d_;
        shift = shift_;
    }
    // A copy would hold the same leg pointers, and both destructors would install them in sp.
    SavedMainState(const SavedMainState &) = delete;
    SavedMainState &operator=(const SavedMainState &) = delete;

  private:
    static void plexa_init_empty() {
        for (int k = 0; k < 2; ++k) {
            for (int i = 0; i < kMaxOrbit; ++i) sp.rays[k][i] = nullptr;
            sp.pivotray[k] = nullptr;
            sp.length[k] = 0;
        }
        sp.big = nullptr;
    }
    plexa plexa_;
    complex c_, a_, b_;
    long d_;
    int shift_;
};

}  // namespace

bool refined_centre(long num, long den, complex *c, std::string *why, long max_lifts) {
    auto refuse = [why](const char *text) {
        if (why != nullptr) *why = text;
        return false;
    };
    if (den < 1 || num < 0 || num >= den) return refuse("The angle must lie in [0, 1).");
    if (den > (1L << 40)) return refuse("The denominator is too large for a plexa.");
    GoingsOnMute mute;
    // Declared after mute, so it is destroyed first and the restoring still runs muted.
    SavedMainState saved;
    d = 2;
    shift = 0;
    sp.Num_Crit_Pts = 1;
    // The two angles are the halves of num/den: 1/3 gives 1/6 and 4/6, which both double to 1/3.
    plexa_init(&sp, 2, num, num + den, 2 * den, 0, 0, 1);
    if (sp.length[0] == 0) return refuse("The angle's orbit is too long for a plexa.");
    setABC();
    ConvergeSettings settings;
    settings.tolerance = 1e-300;  // lift on until a refinement verifies
    settings.max_lifts = max_lifts;
    ConvergeResult r = converge_plexa(settings, nullptr, nullptr);
    if (r.verdict != ConvergeVerdict::Verified) {
        if (why != nullptr) *why = r.reason;
        return false;
    }
    *c = r.C;
    return true;
}
