/*
 * Turns the command line of plexa-batch into a BatchOptions or a one-line error. Parser walks the
 * arguments once, storing each option's value and noting its name, and sets aside the arguments
 * that are not options. Only after the walk does it check which options go together and read the
 * set-aside arguments as an angle, an expansion or a cubic, so options may come in any order. A
 * failed step writes the error and ends the parse, so the options may be half filled after a
 * refusal.
 */
#include "tools/batch_options.h"

#include "commands/long_angle.h"
#include "engine/plexa.h"
#include "engine/refine_digits.h"

#include <algorithm>

#include <cmath>
#include <cstring>

#include "engine/shown_text.h"
#include "engine/strict_number.h"
#include "graphics/file_path.h"

namespace {

// A whole number made of digits only (no sign, no blanks), within [lo, hi].
bool parse_long(const char *text, long lo, long hi, long &value) {
    return parse_strict_whole(text, lo, hi, value);
}

// A value the user typed as a message quotes it: on one line, shortened in
// the middle when long.
std::string quoted(const std::string &text) {
    return "'" + shown_text(text) + "'";
}

// Splits at the first slash, so "1/2/3" leaves "2/3" as the denominator and is refused there. f is
// written only on success, and why completes a message that starts with the quoted text. The
// fraction is neither reduced nor limited to one turn: 9/7 passes.
bool parse_fraction(const char *text, Fraction &f, std::string &why) {
    const char *slash = std::strchr(text, '/');
    if (slash == nullptr) {
        why = "is not a fraction";
        return false;
    }
    // The numerator is copied because the number parser reads up to a terminating zero, not up to
    // the slash.
    std::string n(text, slash);
    long num = 0, den = 0;
    if (!parse_long(n.c_str(), 0, kMaxAngleTerm, num) ||
        !parse_long(slash + 1, 0, kMaxAngleTerm, den)) {
        why = "is not a fraction of whole numbers 0.." + std::to_string(kMaxAngleTerm);
        return false;
    }
    if (den == 0) {
        why = "has a zero denominator";
        return false;
    }
    f.num = num;
    f.den = den;
    return true;
}

bool parse_double(const char *text, double &value) {
    return parse_strict_real(text, value);
}

// "X,Y": two finite numbers.
bool parse_point(const char *text, double &x, double &y) {
    // Only the first comma splits: in "1,2,3" the second number would be "2,3", which is refused.
    // x may already be written when y fails.
    const char *comma = std::strchr(text, ',');
    if (comma == nullptr) return false;
    std::string first(text, comma);
    return parse_double(first.c_str(), x) && parse_double(comma + 1, y);
}

// Holds the state of one parse. The references let every helper write straight into the caller's
// options and error text. The first four members are filled by position in parse_batch_options, so
// their order matters.
struct Parser {
    int argc;
    const char *const *argv;
    BatchOptions &o;
    std::string &error;
    // Index of the argument being read, starting after the program name. value() moves it on to
    // the option's value, and the loop in run() then steps past that.
    int i = 1;

    // The result is false in every case, so a caller can write "return fail(...)". In the helpers
    // that return an int, that false becomes 0, their code for refused.
    bool fail(const std::string &arg, const std::string &what) {
        error = "plexa-batch: " + arg + ": " + what;
        return false;
    }
    // The value after option `name`, or null with the error set.
    const char *value(const char *name, const char *form) {
        // The next argument is taken whatever it looks like. "--lifts --json" reads "--json" as
        // the count and refuses it, while a file option would accept it as a name.
        if (i + 1 >= argc) {
            fail(name, std::string("needs a value: ") + name + " " + form);
            return nullptr;
        }
        return argv[++i];
    }
    bool fraction_arg(const char *text, Fraction &f, const char *form) {
        std::string why;
        if (!parse_fraction(text, f, why)) return fail(quoted(text), why + "; expected " + form);
        return true;
    }
    bool count(const char *name, long &out) {
        const char *v = value(name, "N");
        if (v == nullptr) return false;
        // Zero is allowed, so "--lifts 0" is a valid way to ask for no lift.
        if (!parse_long(v, 0, kMaxLiftCount, out))
            return fail(std::string(name) + " " + quoted(v),
                        "expected a whole number 0.." + std::to_string(kMaxLiftCount));
        return true;
    }
    // A file to write: any path but the empty one, which names no file.
    bool file(const char *name, std::string &out) {
        const char *v = value(name, "FILE.ps");
        if (v == nullptr) return false;
        if (*v == '\0') return fail(std::string(name) + " ''", "expected a file name: FILE.ps");
        out = v;
        return true;
    }
    // Checks only that the value is a finite number. A range is the caller's matter, as for
    // --depth and --radius.
    bool real(const char *name, double &out) {
        const char *v = value(name, "X");
        if (v == nullptr) return false;
        if (!parse_double(v, out))
            return fail(std::string(name) + " " + quoted(v), "expected a finite decimal number");
        return true;
    }

    // Options given, by name, so that a setting without the option it
    // belongs to is refused rather than silently doing nothing.
    std::vector<std::string> given{};
    // Asks whether the option was written, which the stored value cannot tell: "--lifts 0" may
    // leave the same number as no --lifts at all.
    bool was_given(const char *name) const {
        for (const std::string &g : given)
            if (g == name) return true;
        return false;
    }
    bool check_companions() {
        // In each pair the first option needs the second. "--depth 50" without --julia is refused,
        // but --julia without --depth is fine.
        static const char *const pairs[][2] = {
            {"--ray-lifts", "--ray"},       {"--depth", "--julia"},     {"--space", "--explorer"},
            {"--iterations", "--explorer"}, {"--center", "--explorer"}, {"--radius", "--explorer"},
            {"--julia-depth", "--picture"},
        };
        for (const auto &p : pairs)
            if (was_given(p[0]) && !was_given(p[1]))
                return fail(p[0],
                            std::string(p[0]) + " goes with " + p[1] + "; see plexa-batch --help");
        return true;
    }

    // Two pictures written to one file would leave only the last: refused.
    bool check_outputs() {
        const std::vector<BatchOutput> outputs = batch_outputs(o);
        // Each pair is compared once. Options that were not given are absent from the list, so two
        // empty paths cannot clash. same_file decides, since two different spellings may name one
        // file.
        for (size_t a = 0; a < outputs.size(); ++a)
            for (size_t b = a + 1; b < outputs.size(); ++b)
                if (same_file(outputs[a].path, outputs[b].path))
                    return fail(std::string(outputs[a].option) + " " + quoted(outputs[a].path) +
                                    " and " + outputs[b].option + " " + quoted(outputs[b].path),
                                "two outputs cannot be one file");
        return true;
    }
    // --until, --max-lifts, --refine, --table, --jobs, --shard: 1 when `a` is
    // one of them and its value is good, 0 when refused (error set), -1 when
    // `a` is another argument.
    int converge_or_table_option(const std::string &a) {
        // This option takes no value, so it must be handled before value() consumes an argument.
        if (a == "--refine") {
            o.refine = true;
            return 1;
        }
        const char *form = a == "--until"       ? "TOL"
                           : a == "--max-lifts" ? "N"
                           : a == "--table"     ? "FILE"
                           : a == "--jobs"      ? "N"
                           : a == "--shard"     ? "K/N"
                                                : nullptr;
        // Nothing has been consumed at this point, so run() can go on to try the argument against
        // its remaining options.
        if (form == nullptr) return -1;
        const char *v = value(a.c_str(), form);
        if (v == nullptr) return 0;
        const std::string quoted = a + " '" + v + "'";
        if (a == "--until") {
            o.until = true;
            // Written as !(x > 0) so that zero, negative numbers and anything that does not
            // compare are all refused.
            if (!parse_strict_real(v, o.tolerance) || !(o.tolerance > 0))
                return fail(quoted, "expected a tolerance: a positive number such as 1e-10");
        } else if (a == "--max-lifts") {
            o.max_lifts_given = true;
            if (!parse_strict_whole(v, 1, kMaxLiftCount, o.max_lifts))
                return fail(quoted, "expected a lift limit: a whole number 1.." +
                                        std::to_string(kMaxLiftCount));
        } else if (a == "--table") {
            if (*v == '\0') return fail(quoted, "expected a file name, or - for standard input");
            o.table_file = v;
        } else if (a == "--jobs") {
            if (!parse_strict_whole(v, 1, kMaxTableJobs, o.jobs))
                return fail(quoted,
                            "expected a whole number of jobs 1.." + std::to_string(kMaxTableJobs));
        } else {
            // K/N is read from the right: N is parsed first because it is the upper bound for K.
            // In "2/4" the 4 is stored, then 2 is accepted within 1..4; "5/4" fails on the 5.
            // Without a slash the first condition already refuses, and the null pointer is not
            // used.
            const char *slash = std::strchr(v, '/');
            std::string k = slash ? std::string(v, slash) : std::string();
            if (slash == nullptr ||
                !parse_strict_whole(slash + 1, 1, kMaxTableJobs, o.shard_count) ||
                !parse_strict_whole(k.c_str(), 1, o.shard_count, o.shard_index))
                return fail(quoted, "expected K/N with 1 <= K <= N <= " +
                                        std::to_string(kMaxTableJobs) + ", e.g. 2/4");
        }
        return 1;
    }
    // The options above together with the rest: 1 or 0 when the parse ends
    // here (a table takes its jobs from its lines), -1 to go on.
    int check_converge_and_table(const std::vector<const char *> &positional, bool job_mode) {
        // --mate has its own limit on pullbacks, so --max-lifts is accepted there without --until.
        if (was_given("--max-lifts") && !o.until && !o.mate)
            return fail("--max-lifts", "--max-lifts goes with --until; see plexa-batch --help");
        // The name is looked up, not the count, so even "--lifts 0" conflicts with --until.
        if (o.until && was_given("--lifts"))
            return fail("--until",
                        "lifts either to a tolerance (--until) or a number of "
                        "times (--lifts), not both");
        const bool table = !o.table_file.empty();
        for (const char *name : {"--jobs", "--shard"})
            if (!table && was_given(name))
                return fail(name, std::string(name) + " goes with --table; see plexa-batch --help");
        // The remaining checks apply only to a table; -1 sends run() on to the ordinary modes.
        if (!table) return -1;
        // job_mode is true for --expansion or --cubic. Since each line of the table names its own
        // job, an angle here would belong to none of them.
        if (!positional.empty() || job_mode)
            return fail("--table",
                        "the jobs are the table's lines: give no angle, "
                        "--expansion or --cubic on the command line");
        // Options on the command line apply to every line, so a file named here would be written
        // again by each job.
        for (const char *name : {"--julia", "--explorer"})
            if (was_given(name))
                return fail(
                    name, std::string(name) + " with --table: give each line its own file instead");
        return 1;
    }

    // Works in two stages: the loop stores values and checks each alone, then the code after it
    // checks combinations and picks the mode. The order of the later checks decides which message
    // the user sees when several things are wrong.
    bool run() {
        std::vector<const char *> positional;
        bool expansion = false, cubic = false;
        // The index is a member and not a local variable, because value() advances it from inside
        // the loop body.
        for (; i < argc; ++i) {
            std::string a = argv[i];
            // Only arguments met as options are recorded. A value that happens to start with "--"
            // was already consumed by value() and does not reach this line.
            if (a.rfind("--", 0) == 0) given.push_back(a);
            if (a == "--degree") {
                const char *v = value("--degree", "D");
                if (v == nullptr) return false;
                if (!parse_long(v, kMinDegree, kMaxDegree, o.degree))
                    return fail("--degree " + quoted(v), "expected a whole number 2..1000");
                // Lets cubic_args refuse a degree the user wrote, while the default degree passes
                // and is replaced by 3.
                o.degree_given = true;
            } else if (a == "--lifts") {
                if (!count("--lifts", o.lifts)) return false;
            } else if (a == "--ray-lifts") {
                if (!count("--ray-lifts", o.ray_lifts)) return false;
            } else if (a == "--weed") {
                if (!real("--weed", o.weed)) return false;
            } else if (a == "--fill") {
                if (!real("--fill", o.fill)) return false;
            } else if (a == "--fill-radius") {
                if (!real("--fill-radius", o.fill_radius)) return false;
            } else if (a == "--ray") {
                const char *v = value("--ray", "N/D");
                if (v == nullptr || !fraction_arg(v, o.ray_angle, "--ray N/D")) return false;
                o.ray = true;
            } else if (a == "--help" || a == "-h") {
                // The parse ends at once, so later arguments are not read and the combination
                // checks are skipped. An error in an earlier argument still comes first.
                o.help = true;
                return true;
            } else if (a == "--julia") {
                if (!file("--julia", o.julia_file)) return false;
            } else if (a == "--depth") {
                if (!real("--depth", o.julia_depth)) return false;
                // real() has left the index on the value, so argv[i] in the message is the text
                // the user typed.
                if (o.julia_depth < kMinJuliaDepth || o.julia_depth > kMaxJuliaDepth)
                    return fail("--depth " + quoted(argv[i]),
                                "expected a Julia depth from 1 to 10000000000");
            } else if (a == "--explorer") {
                if (!file("--explorer", o.explorer_file)) return false;
            } else if (a == "--space") {
                const char *v = value("--space", "parameter|dynamical|parameter-a|parameter-b");
                if (v == nullptr) return false;
                std::string s = v;
                if (s != "parameter" && s != "dynamical" && s != "parameter-a" &&
                    s != "parameter-b")
                    return fail("--space " + quoted(s),
                                "expected parameter, dynamical, or for --cubic parameter-a "
                                "(A varies) or parameter-b (B varies)");
                // All three flags are set on each --space, so the last one given wins: parameter-a
                // followed by dynamical leaves both slice flags false. For parameter-b,
                // slice_given is true and slice_a false.
                o.dynamical_space = s == "dynamical";
                o.slice_a = s == "parameter-a";
                o.slice_given = s == "parameter-a" || s == "parameter-b";
            } else if (a == "--iterations") {
                const char *v = value("--iterations", "N");
                if (v == nullptr) return false;
                if (!parse_long(v, kMinIterations, kMaxIterations, o.explorer_iterations))
                    return fail("--iterations " + quoted(v), "expected a whole number 10..1000");
            } else if (a == "--center") {
                const char *v = value("--center", "X,Y");
                if (v == nullptr) return false;
                if (!parse_point(v, o.center_x, o.center_y) ||
                    std::fabs(o.center_x) > kMaxViewExtent ||
                    std::fabs(o.center_y) > kMaxViewExtent)
                    return fail("--center " + quoted(v),
                                "expected two numbers X,Y from -1000000 to 1000000");
                // Records that a centre was given, since 0,0 is a valid centre and the numbers
                // alone could not tell.
                o.explorer_view = true;
            } else if (a == "--radius") {
                if (!real("--radius", o.radius)) return false;
                // Zero is refused because a positive radius also serves, after the loop, as the
                // sign that --radius was given.
                if (!(o.radius > 0) || o.radius > kMaxViewExtent)
                    return fail("--radius " + quoted(argv[i]),
                                "expected a half-side above 0 and at most 1000000");
            } else if (a == "--mate") {
                // The option takes two arguments, so value() is called twice and each call moves
                // one further. The first fraction is stored even if the second is then refused.
                const char *v1 = value("--mate", "N1/D1 N2/D2");
                if (v1 == nullptr || !fraction_arg(v1, o.mate_angle[0], "--mate N1/D1 N2/D2"))
                    return false;
                const char *v2 = value("--mate", "N1/D1 N2/D2");
                if (v2 == nullptr || !fraction_arg(v2, o.mate_angle[1], "--mate N1/D1 N2/D2"))
                    return false;
                o.mate = true;
            } else if (a == "--picture" || a == "--session" || a == "--show-parameters" ||
                       a == "--julia-depth") {
                if (!picture_option(a)) return false;
            } else if (int taken = converge_or_table_option(a); taken >= 0) {
                if (taken == 0) return false;
            } else if (a == "--json") {
                o.json = true;
            } else if (a == "--progress") {
                o.progress = true;
            } else if (a == "--digits" || a == "--orbit-limit") {
                // Both options are whole numbers and differ only in their range and target, so
                // they share this branch. out refers to the chosen field, and the parse writes
                // straight into it.
                const bool digits = a == "--digits";
                const char *v = value(a.c_str(), "N");
                if (v == nullptr) return false;
                long &out = digits ? o.digits : o.orbit_limit;
                const long lo = digits ? kMinDigits : kMinOrbitLegLimit;
                const long hi = digits ? kMaxDigits : kMaxOrbitLegLimit;
                if (!parse_long(v, lo, hi, out))
                    return fail(a + " " + quoted(v), "expected a whole number " +
                                                         std::to_string(lo) + ".." +
                                                         std::to_string(hi));
            } else if (a == "--expansion") {
                expansion = true;
            } else if (a == "--cubic") {
                cubic = true;
            } else if (a.size() > 1 && a[0] == '-' && !(a[1] >= '0' && a[1] <= '9')) {
                // A minus sign before a digit is a negative angle, refused
                // below as a fraction out of range, not as an option.
                return fail(quoted(a), "unknown option; see plexa-batch --help");
            } else {
                // The original pointer is kept, which stays valid as long as argv does; the local
                // string a ends with this turn of the loop. A lone "-" and a text such as "-1/7"
                // also arrive here.
                positional.push_back(argv[i]);
            }
        }
        // These checks have to wait for the end of the loop, because --depth may stand before the
        // --julia it belongs to.
        if (!check_companions() || !check_outputs()) return false;
        // A result of 1 ends the parse with success, as a table run needs no angle. A 0 ends it
        // with the error set, and -1 goes on below.
        if (int done = check_converge_and_table(positional, expansion || cubic); done >= 0)
            return done == 1;
        // True when exactly one of the two was given. This relies on the radius being zero or less
        // when --radius is absent.
        if (o.explorer_view != (o.radius > 0))
            return fail(o.explorer_view ? "--center" : "--radius",
                        "--center X,Y and --radius R go together");
        // A mating has its two angles already, so it ends here and does not reach the code that
        // asks for one. Every option in the list is refused when written, whatever its value.
        if (o.mate) {
            for (const char *other : {"--degree", "--expansion", "--cubic", "--lifts", "--weed",
                                      "--fill", "--fill-radius", "--ray", "--explorer"})
                if (was_given(other)) return fail(other, "does not go with --mate");
            if (!positional.empty())
                return fail(positional[0], "--mate takes two angles: --mate N1/D1 N2/D2");
            return true;
        }
        if (expansion && cubic) return fail("--cubic", "cannot be combined with --expansion");
        // This has to follow the loop, since --cubic may come after --space on the command line.
        if (o.slice_given && !cubic)
            return fail("--space", "parameter-a and parameter-b are the planes of --cubic");
        // Tested before the angle modes because a session supplies the plexa itself, and the final
        // check for exactly one angle would refuse it.
        if (!o.session_file.empty() || !o.parameters_file.empty())
            return session_args(positional, expansion || cubic);
        if (cubic) return cubic_args(positional);
        if (expansion) return expansion_args(positional);
        // With too many arguments the message names the second, the first one that is not
        // expected.
        if (positional.size() != 1)
            return fail(positional.empty() ? "angle" : shown_text(positional[1]),
                        "expected exactly one angle: plexa-batch [--degree D] N/D");
        o.mode = BatchMode::Angle;
        // Three outcomes: 1 is a big angle already stored, 0 is refused, and -1 leaves the text to
        // fraction_arg, which reads ordinary fractions and explains malformed ones.
        const int taken = long_angle_arg(positional[0]);
        if (taken >= 0) return taken == 1;
        return fraction_arg(positional[0], o.angle, "N/D, e.g. 1/7");
    }

    // Saved pictures and sessions.
    bool picture_option(const std::string &a) {
        if (a == "--julia-depth") {
            if (!real("--julia-depth", o.picture_julia_depth)) return false;
            // The same limits as for --depth, but stored in a field of its own, because the
            // --julia picture and the --picture file may have different depths.
            if (o.picture_julia_depth < kMinJuliaDepth || o.picture_julia_depth > kMaxJuliaDepth)
                return fail("--julia-depth '" + std::string(argv[i]) + "'",
                            "expected a Julia depth from 1 to 10000000000");
            return true;
        }
        // The three remaining options differ only in where the name goes. The reference picks the
        // field, and file() fills it and refuses an empty name.
        std::string &target = a == "--picture"   ? o.picture_file
                              : a == "--session" ? o.session_file
                                                 : o.parameters_file;
        return file(a.c_str(), target);
    }
    bool session_args(const std::vector<const char *> &pos, bool angle_mode) {
        if (!o.session_file.empty() && !o.parameters_file.empty())
            return fail("--show-parameters", "cannot be combined with --session");
        // The saved data fixes the plexa and its lifts, so anything that would set them again is
        // refused. The lift count is compared with 0 here, so "--lifts 0" passes. When several
        // conflicts exist, a stray argument is named first, then --expansion.
        if (!pos.empty() || angle_mode || o.lifts != 0 || o.ray)
            return fail(pos.empty() ? (angle_mode ? "--expansion" : "--lifts") : pos[0],
                        "the session gives the plexa and its lifts; no angle, --lifts or --ray "
                        "with --session or --show-parameters");
        // run() calls this with at least one of the two files set, and both together were refused
        // above, so one test is enough to tell them apart.
        o.mode = o.session_file.empty() ? BatchMode::ShowParameters : BatchMode::Session;
        return true;
    }
    // N/D of digits only whose terms leave the windows' range: an angle of
    // any size.  1 taken, 0 refused (with the message), -1 not such an N/D.
    int long_angle_arg(const char *text) {
        const char *slash = std::strchr(text, '/');
        if (slash == nullptr) return -1;
        // Everything after the first slash is the denominator, so a second slash shows up as a
        // character that is not a digit.
        const std::string n(text, slash), m(slash + 1);
        // An empty term or one with a sign, blank or letter is not refused here; fraction_arg
        // words that error.
        for (const std::string *part : {&n, &m})
            if (part->empty() || part->find_first_not_of("0123456789") != std::string::npos)
                return -1;
        BigFraction f;
        if (!parse_big_integer(n, &f.num, kMaxAngleDigits) ||
            !parse_big_integer(m, &f.den, kMaxAngleDigits))
            return fail(quoted(text),
                        "has a term of more than " + std::to_string(kMaxAngleDigits) + " digits")
                       ? 1
                       : 0;
        // Small terms go back to the ordinary path, and one large term is enough to stay here. So
        // 1/0 returns -1 and is refused by parse_fraction, while a zero denominator under a large
        // numerator gets the message on the next line.
        if (f.num <= kMaxAngleTerm && f.den <= kMaxAngleTerm) return -1;
        if (f.den == 0) return fail(quoted(text), "has a zero denominator") ? 1 : 0;
        o.long_angle = true;
        o.big_angle = f;
        return 1;
    }

    // Runs after the loop, so o.degree is final even when --degree was written after the digit
    // strings. Either string may be empty; the digit loop then has nothing to check.
    bool expansion_args(const std::vector<const char *> &pos) {
        if (pos.size() != 2)
            return fail("--expansion",
                        "expected two digit strings: --expansion LEADING "
                        "REPEATING (an empty part as \"\")");
        o.mode = BatchMode::Expansion;
        o.leading = pos[0];
        o.repeating = pos[1];
        for (const std::string *part : {&o.leading, &o.repeating}) {
            if (part->size() > kMaxLongExpansion)
                return fail(
                    "--expansion " + quoted(*part),
                    "a part holds at most " + std::to_string(kMaxLongExpansion) + " digits");
            // Digits are bytes: compared as unsigned, every byte from '0' to
            // 255 can be given, so the message's range is the true one.
            const long highest = std::min<long>(o.degree - 1, 255 - '0');
            // The test for ch < '0' must stay beside the upper bound, because a smaller byte gives
            // a negative difference that would pass the second test.
            for (unsigned char ch : *part)
                if (ch < '0' || ch - '0' > highest)
                    return fail("--expansion " + quoted(*part),
                                "digits are the characters '0' + v for v in 0.." +
                                    std::to_string(highest) + " (d = " + std::to_string(o.degree) +
                                    ")");
        }
        return true;
    }

    // Reads the four angles as two pairs: entries 0 and 1 belong to the first critical point,
    // entries 2 and 3 to the second.
    bool cubic_args(const std::vector<const char *> &pos) {
        if (pos.size() != 4)
            return fail("--cubic", "expected four angles: --cubic N11/D11 N12/D12 N21/D21 N22/D22");
        // An explicit "--degree 3" is accepted as redundant; any other given degree is refused.
        if (o.degree_given && o.degree != 3) return fail("--degree", "a cubic has degree 3");
        o.mode = BatchMode::Cubic;
        o.degree = 3;
        for (int k = 0; k < 4; ++k)
            if (!fraction_arg(pos[k], o.cubic[k], "N/D")) return false;
        for (int point = 0; point < 2; ++point) {
            const Fraction &a = o.cubic[2 * point], &b = o.cubic[2 * point + 1];
            // Both angles of a critical point must have one image under t -> 3t,
            // and be different angles: they differ by 1/3 or 2/3 of a turn.
            long cross = 3 * (a.num * b.den - b.num * a.den);
            // One full turn, counted in units of 1/(a.den * b.den), the unit of the differences as
            // well. For 0/1 and 1/3 whole is 3 and cross is -3: a multiple, so both have the same
            // image. For 1/7 and 2/7 whole is 49 and cross is -21, so the pair is refused.
            long whole = a.den * b.den;
            // Equal modulo a whole turn, not just equal as written: 1/7 and 8/7 differ by -49/49,
            // one turn, and count as the same angle. Without this test such a pair would pass,
            // since three whole turns are also a multiple of a turn.
            bool same = (a.num * b.den - b.num * a.den) % whole == 0;
            if (cross % whole != 0 || same)
                return fail(shown_text(pos[2 * point]) + " " + shown_text(pos[2 * point + 1]),
                            "the two angles of a critical point must differ by 1/3 or 2/3 "
                            "of a turn");
        }
        return true;
    }
};

}  // namespace

// The limits and defaults in this text are typed in by hand, so a change to a constant such as
// kMaxIterations or to a default in the options must be made here too.
const char *const kBatchUsage =
    "usage: plexa-batch [--degree D] N/D [options]\n"
    "       plexa-batch --expansion LEADING REPEATING [--degree D] [options]\n"
    "       plexa-batch --cubic N11/D11 N12/D12 N21/D21 N22/D22 [options]\n"
    "       plexa-batch --mate N1/D1 N2/D2 [--until TOL] [--max-lifts N] [--json]\n"
    "                   [--julia FILE.ps [--depth X]]\n"
    "  the mating of two quadratics: pullbacks until the error bound is below TOL\n"
    "  (default 1e-10), at most N of them (default 3000); --julia draws the map's\n"
    "  Julia set; exit status 0 for a map (converged or Lattes), 1 when not\n"
    "  matable, obstructed or stopped\n"
    "options:\n"
    "  --lifts N         lifts of the plexa (default 0)\n"
    "  --weed E          weed distance (default 0.001)\n"
    "  --fill F          fill distance (default 0)\n"
    "  --fill-radius R   fill upper radius (default 20)\n"
    "  --ray N/D         lift the extra plexa of angle N/D through the final polynomial\n"
    "  --ray-lifts K     its lifts (default 20)\n"
    "  --json            one JSON object instead of the Goings on text\n"
    "  --progress        report the lifts made on stderr (default: when it is a terminal)\n"
    "  --digits N        refine C (or A and B) to N digits, 1..1000 (17: double precision)\n"
    "  --orbit-limit N   legs an orbit may have, 2..2000 (default 1000)\n"
    "  --julia FILE.ps   the final Julia set with the legs, in the plexa.ps format\n"
    "  --depth X         its Julia depth (default 2000)\n"
    "  --explorer FILE   the explorer's picture for the final C (.ps: plexa1.ps format)\n"
    "  --space parameter|dynamical   (default parameter); with --cubic also\n"
    "                    parameter-b (A fixed, B varies; the default) or\n"
    "                    parameter-a (B fixed, A varies)\n"
    "  --iterations N    10..1000 (default 126)\n"
    "  --center X,Y --radius R       the view (default: the space's own)\n"
    "  --picture FILE    the main canvas with the legs, as .png, .svg, .pdf, .ps or .eps\n"
    "  --julia-depth X   the Julia set in that picture, at this depth\n"
    "       plexa-batch --session FILE.plexas [--picture FILE] [--explorer FILE]\n"
    "                    recomputes a saved session (or a picture's parameters)\n"
    "       plexa-batch --show-parameters FILE   prints the parameters a picture holds\n"
    "Explorer pictures take the same extensions; a picture holds its parameters.\n"
    "  --until TOL       lift until the polynomial changes by less than TOL\n"
    "  --max-lifts N     but at most N lifts (default 100000)\n"
    "  --refine          Newton's method on the critical orbit, verified (on the way\n"
    "                    with --until, else once after the lifts)\n"
    "  --table FILE      one job a line (an angle, --expansion or --cubic with options;\n"
    "                    - reads standard input); JSON Lines out, in input order;\n"
    "                    the command line's other options apply to every line\n"
    "  --jobs N          jobs at a time (default: the machine's cores)\n"
    "  --shard K/N       only the table's lines K, K+N, K+2N, ...\n"
    "Angles are in turns; an empty expansion part is given as \"\".\n"
    "Exit status: 0 done; 1 an orbit too long (of the plexa or of --ray), a cubic\n"
    "portrait whose chords cross, a picture file or standard output that could not be\n"
    "written, memory that ran out (the results so far are still written), or a table\n"
    "line that failed; 2 a bad argument, two outputs to one file, or a table that\n"
    "cannot be read.\n";

// Gives each output file together with the option that named it, so that check_outputs can quote
// both in its message. An option that was not given adds no entry, and the list may be empty.
std::vector<BatchOutput> batch_outputs(const BatchOptions &o) {
    std::vector<BatchOutput> outputs;
    if (!o.julia_file.empty()) outputs.push_back({"--julia", o.julia_file});
    if (!o.explorer_file.empty()) outputs.push_back({"--explorer", o.explorer_file});
    return outputs;
}

bool parse_batch_options(int argc, const char *const *argv, BatchOptions &options,
                         std::string &error) {
    // The braces fill the first four members in the order they are declared; the index and the
    // list of given names keep their own initial values. A fresh Parser for each call means that
    // nothing carries over from an earlier parse except what the caller's options already held.
    Parser p{argc, argv, options, error};
    return p.run();
}
