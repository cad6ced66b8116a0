#include "explorer/explorer_batch.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/polynomial.h"
#include "explorer/distance_estimates.h"
#include "explorer/explorer_commands.h"
#include "explorer/pen.h"
#include "graphics/surface.h"

namespace {

bool finite(complex z) {
    return std::isfinite(z.x) && std::isfinite(z.y);
}

// Why the job cannot run, or an empty string.
std::string job_error(const ExplorerBatchJob &job) {
    if (job.mode != kParameterSpace && job.mode != kDynamicalSpace)
        return "the space must be parameter or dynamical";
    if (job.slice != kSliceB && job.slice != kSliceA)
        return "the cubic's plane must be A fixed, B varies or B fixed, A varies";
    if (job.iterations < kMinIterations || job.iterations > kMaxIterations)
        return "the iterations must lie between 10 and 1000";
    if (job.has_view && (!finite(job.center) || !std::isfinite(job.radius) || job.radius <= 0))
        return "the centre must be finite and the radius a finite number above 0";
    if (job.has_c && !finite(job.c)) return "c must be finite";
    return std::string();
}

void set_message(std::string *message, const std::string &text) {
    if (message != nullptr) *message = text;
}

// Which polynomials were drawn: nothing for z^2 + c (the summary as it
// always was), " of z^d + c" for another degree, the cubic's plane.
std::string family_words() {
    const kqt_picture &p = gp->pict;
    const ExplorerFamily &f = p.family;
    if (f.cubic != 0)
        return std::string(" of z^3 + A z + B (") + plane_name(f, p.mode == kParameterSpace) + ")";
    if (is_quadratic(f)) return std::string();
    return " of z^" + std::to_string(f.degree) + " + c";
}

std::string summary(const ExplorerBatchJob &job) {
    const kqt_picture &p = gp->pict;
    char text[400];
    std::snprintf(text, sizeof text,
                  "Explorer: %s space%s, window (%lf,%lf) %lf, %d iterations, %ld of %ld pixels "
                  "computed",
                  p.mode == kParameterSpace ? "parameter" : "dynamical", family_words().c_str(),
                  p.center.x, p.center.y, p.radius, p.iterations, p.computed,
                  static_cast<long>(p.width) * p.width);
    return job.ps_path.empty() ? std::string(text) : text + (", written to " + job.ps_path);
}

// Puts M_pw back however the computation ends.
struct SurfaceSwap {
    explicit SurfaceSwap(Surface *s) : saved(M_pw) { M_pw = s; }
    ~SurfaceSwap() { M_pw = saved; }
    Surface *saved;
};

}  // namespace

bool explorer_batch(const ExplorerBatchJob &job, Surface *picture, std::string *message) {
    std::string error = job_error(job);
    if (!error.empty()) {
        set_message(message, "Explorer: " + error + "; nothing computed.");
        return false;
    }
    if (gp == nullptr) gp = create_gstruct();
    std::unique_ptr<Surface> own;
    if (picture == nullptr || picture->width() != width || picture->height() != width) {
        own = std::make_unique<Surface>(width, width);
        picture = own.get();
    }
    SurfaceSwap swap(picture);

    std::string spool_message;
    const bool spooled = !job.ps_path.empty();
    if (spooled && !explorer_spool_start(job.ps_path.c_str(), &spool_message, job.backup)) {
        set_message(message, spool_message);
        return false;
    }
    complex c = job.has_c ? job.c : C;
    select_space(job.mode, job.iterations, c, job.slice);
    if (job.has_view) {
        gp->pict.center = job.center;
        gp->pict.radius = job.radius;
    }
    prepare_compute(job.iterations, c);
    run_scan();
    if (spooled && !explorer_spool_stop(&spool_message)) {
        set_message(message, spool_message);
        return false;
    }
    set_message(message, summary(job));
    return true;
}
