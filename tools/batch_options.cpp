#include "tools/batch_options.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// A whole number made of digits only (no sign, no blanks), within [lo, hi].
bool parse_long(const char *text, long lo, long hi, long &value) {
    if (text == nullptr || *text == '\0') return false;
    for (const char *p = text; *p; ++p)
        if (*p < '0' || *p > '9') return false;
    errno = 0;
    char *end = nullptr;
    long v = std::strtol(text, &end, 10);
    if (errno != 0 || *end != '\0' || v < lo || v > hi) return false;
    value = v;
    return true;
}

bool parse_fraction(const char *text, Fraction &f, std::string &why) {
    const char *slash = std::strchr(text, '/');
    if (slash == nullptr) {
        why = "is not a fraction";
        return false;
    }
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
    if (text == nullptr || *text == '\0') return false;
    errno = 0;
    char *end = nullptr;
    double v = std::strtod(text, &end);
    if (errno == ERANGE || *end != '\0' || !std::isfinite(v)) return false;
    value = v;
    return true;
}

// "X,Y": two finite numbers.
bool parse_point(const char *text, double &x, double &y) {
    const char *comma = std::strchr(text, ',');
    if (comma == nullptr) return false;
    std::string first(text, comma);
    return parse_double(first.c_str(), x) && parse_double(comma + 1, y);
}

struct Parser {
    int argc;
    const char *const *argv;
    BatchOptions &o;
    std::string &error;
    int i = 1;

    bool fail(const std::string &arg, const std::string &what) {
        error = "plexa-batch: " + arg + ": " + what;
        return false;
    }
    // The value after option `name`, or null with the error set.
    const char *value(const char *name, const char *form) {
        if (i + 1 >= argc) {
            fail(name, std::string("needs a value: ") + name + " " + form);
            return nullptr;
        }
        return argv[++i];
    }
    bool fraction_arg(const char *text, Fraction &f, const char *form) {
        std::string why;
        if (!parse_fraction(text, f, why))
            return fail(std::string("'") + text + "'", why + "; expected " + form);
        return true;
    }
    bool count(const char *name, long &out) {
        const char *v = value(name, "N");
        if (v == nullptr) return false;
        if (!parse_long(v, 0, kMaxLiftCount, out))
            return fail(std::string(name) + " '" + v + "'",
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
    bool real(const char *name, double &out) {
        const char *v = value(name, "X");
        if (v == nullptr) return false;
        if (!parse_double(v, out))
            return fail(std::string(name) + " '" + v + "'", "expected a finite decimal number");
        return true;
    }

    // Options given, by name, so that a setting without the option it
    // belongs to is refused rather than silently doing nothing.
    std::vector<std::string> given{};
    bool was_given(const char *name) const {
        for (const std::string &g : given)
            if (g == name) return true;
        return false;
    }
    bool check_companions() {
        static const char *const pairs[][2] = {
            {"--ray-lifts", "--ray"},       {"--depth", "--julia"},     {"--space", "--explorer"},
            {"--iterations", "--explorer"}, {"--center", "--explorer"}, {"--radius", "--explorer"},
        };
        for (const auto &p : pairs)
            if (was_given(p[0]) && !was_given(p[1]))
                return fail(p[0],
                            std::string(p[0]) + " goes with " + p[1] + "; see plexa-batch --help");
        return true;
    }

    bool run() {
        std::vector<const char *> positional;
        bool expansion = false, cubic = false;
        for (; i < argc; ++i) {
            std::string a = argv[i];
            if (a.rfind("--", 0) == 0) given.push_back(a);
            if (a == "--degree") {
                const char *v = value("--degree", "D");
                if (v == nullptr) return false;
                if (!parse_long(v, kMinDegree, kMaxDegree, o.degree))
                    return fail(std::string("--degree '") + v + "'",
                                "expected a whole number 2..1000");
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
                o.help = true;
                return true;
            } else if (a == "--julia") {
                if (!file("--julia", o.julia_file)) return false;
            } else if (a == "--depth") {
                if (!real("--depth", o.julia_depth)) return false;
                if (o.julia_depth < kMinJuliaDepth || o.julia_depth > kMaxJuliaDepth)
                    return fail("--depth '" + std::string(argv[i]) + "'",
                                "expected a Julia depth from 1 to 10000000000");
            } else if (a == "--explorer") {
                if (!file("--explorer", o.explorer_file)) return false;
            } else if (a == "--space") {
                const char *v = value("--space", "parameter|dynamical|parameter-a|parameter-b");
                if (v == nullptr) return false;
                std::string s = v;
                if (s != "parameter" && s != "dynamical" && s != "parameter-a" &&
                    s != "parameter-b")
                    return fail("--space '" + s + "'",
                                "expected parameter, dynamical, or for --cubic parameter-a "
                                "(A varies) or parameter-b (B varies)");
                o.dynamical_space = s == "dynamical";
                o.slice_a = s == "parameter-a";
                o.slice_given = s == "parameter-a" || s == "parameter-b";
            } else if (a == "--iterations") {
                const char *v = value("--iterations", "N");
                if (v == nullptr) return false;
                if (!parse_long(v, kMinIterations, kMaxIterations, o.explorer_iterations))
                    return fail(std::string("--iterations '") + v + "'",
                                "expected a whole number 10..1000");
            } else if (a == "--center") {
                const char *v = value("--center", "X,Y");
                if (v == nullptr) return false;
                if (!parse_point(v, o.center_x, o.center_y) ||
                    std::fabs(o.center_x) > kMaxViewExtent ||
                    std::fabs(o.center_y) > kMaxViewExtent)
                    return fail(std::string("--center '") + v + "'",
                                "expected two numbers X,Y from -1000000 to 1000000");
                o.explorer_view = true;
            } else if (a == "--radius") {
                if (!real("--radius", o.radius)) return false;
                if (!(o.radius > 0) || o.radius > kMaxViewExtent)
                    return fail("--radius '" + std::string(argv[i]) + "'",
                                "expected a half-side above 0 and at most 1000000");
            } else if (a == "--json") {
                o.json = true;
            } else if (a == "--expansion") {
                expansion = true;
            } else if (a == "--cubic") {
                cubic = true;
            } else if (a.size() > 1 && a[0] == '-' && !(a[1] >= '0' && a[1] <= '9')) {
                // A minus sign before a digit is a negative angle, refused
                // below as a fraction out of range, not as an option.
                return fail("'" + a + "'", "unknown option; see plexa-batch --help");
            } else {
                positional.push_back(argv[i]);
            }
        }
        if (!check_companions()) return false;
        if (o.explorer_view != (o.radius > 0))
            return fail(o.explorer_view ? "--center" : "--radius",
                        "--center X,Y and --radius R go together");
        if (expansion && cubic) return fail("--cubic", "cannot be combined with --expansion");
        if (o.slice_given && !cubic)
            return fail("--space", "parameter-a and parameter-b are the planes of --cubic");
        if (cubic) return cubic_args(positional);
        if (expansion) return expansion_args(positional);
        if (positional.size() != 1)
            return fail(positional.empty() ? "angle" : positional[1],
                        "expected exactly one angle: plexa-batch [--degree D] N/D");
        o.mode = BatchMode::Angle;
        return fraction_arg(positional[0], o.angle, "N/D, e.g. 1/7");
    }

    bool expansion_args(const std::vector<const char *> &pos) {
        if (pos.size() != 2)
            return fail("--expansion",
                        "expected two digit strings: --expansion LEADING "
                        "REPEATING (an empty part as \"\")");
        o.mode = BatchMode::Expansion;
        o.leading = pos[0];
        o.repeating = pos[1];
        for (const std::string *part : {&o.leading, &o.repeating}) {
            if (part->size() > 99)
                return fail("--expansion '" + part->substr(0, 20) + "...'",
                            "a part holds at most 99 digits");
            for (char ch : *part)
                if (ch < '0' || ch >= '0' + o.degree)
                    return fail("--expansion '" + *part + "'",
                                "digits are the characters '0' + v for v in 0..d-1 (d = " +
                                    std::to_string(o.degree) + ")");
        }
        return true;
    }

    bool cubic_args(const std::vector<const char *> &pos) {
        if (pos.size() != 4)
            return fail("--cubic", "expected four angles: --cubic N11/D11 N12/D12 N21/D21 N22/D22");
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
            long whole = a.den * b.den;
            bool same = (a.num * b.den - b.num * a.den) % whole == 0;
            if (cross % whole != 0 || same)
                return fail(std::string(pos[2 * point]) + " " + pos[2 * point + 1],
                            "the two angles of a critical point must differ by 1/3 or 2/3 "
                            "of a turn");
        }
        return true;
    }
};

}  // namespace

const char *const kBatchUsage =
    "usage: plexa-batch [--degree D] N/D [options]\n"
    "       plexa-batch --expansion LEADING REPEATING [--degree D] [options]\n"
    "       plexa-batch --cubic N11/D11 N12/D12 N21/D21 N22/D22 [options]\n"
    "options:\n"
    "  --lifts N         lifts of the plexa (default 0)\n"
    "  --weed E          weed distance (default 0.001)\n"
    "  --fill F          fill distance (default 0)\n"
    "  --fill-radius R   fill upper radius (default 20)\n"
    "  --ray N/D         lift the extra plexa of angle N/D through the final polynomial\n"
    "  --ray-lifts K     its lifts (default 20)\n"
    "  --json            one JSON object instead of the Goings on text\n"
    "  --julia FILE.ps   the final Julia set with the legs, in the plexa.ps format\n"
    "  --depth X         its Julia depth (default 2000)\n"
    "  --explorer FILE.ps  the explorer's picture for the final C, plexa1.ps format\n"
    "  --space parameter|dynamical   (default parameter); with --cubic also\n"
    "                    parameter-b (A fixed, B varies; the default) or\n"
    "                    parameter-a (B fixed, A varies)\n"
    "  --iterations N    10..1000 (default 126)\n"
    "  --center X,Y --radius R       the view (default: the space's own)\n"
    "Angles are in turns; an empty expansion part is given as \"\".\n"
    "Exit status: 0 done; 1 an orbit too long (of the plexa or of --ray) or a picture\n"
    "file that could not be written; 2 a bad argument.\n";

bool parse_batch_options(int argc, const char *const *argv, BatchOptions &options,
                         std::string &error) {
    Parser p{argc, argv, options, error};
    return p.run();
}
