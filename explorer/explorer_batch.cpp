/*
 * Computes one explorer picture from start to end without a window and reports the outcome as
 * text. The job is checked first, so a refused one leaves record, canvas and file untouched. After
 * that the order matters: the canvas is swapped in, the spool opened, the space selected, the
 * job's view laid over the default one, the scan run and the spool closed. The work goes through
 * the globals gp and M_pw; M_pw is put back, while gp keeps the picture's settings and counts.
 */
#include "explorer/explorer_batch.h"

#include <cmath>
#include <cstdio>
#include <memory>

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

std::string summary(const ExplorerBatchJob &job) {
    const kqt_picture &p = gp->pict;
    char text[1400];
    // A double near 1e308 prints 309 digits before the point, so three such numbers alone take
    // about 950 characters; snprintf cuts whatever exceeds the buffer, which shortens a very long
    // path.
    std::snprintf(text, sizeof text,
                  "Explorer: %s space, window (%lf,%lf) %lf, %d iterations, %ld of %ld pixels "
                  "computed, written to %s",
                  p.mode == kParameterSpace ? "parameter" : "dynamical", p.center.x, p.center.y,
                  p.radius, p.iterations, p.computed, static_cast<long>(p.width) * p.width,
                  job.ps_path.c_str());
    return text;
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
    // Declared after `own`, so it is destroyed first: M_pw points back to the old surface before
    // the temporary one is freed.
    SurfaceSwap swap(picture);

    std::string spool_message;
    if (!explorer_spool_start(job.ps_path.c_str(), &spool_message, job.backup)) {
        set_message(message, spool_message);
        return false;
    }
    complex c = job.has_c ? job.c : C;
    select_space(job.mode, job.iterations, c);
    // Must follow select_space, which writes the default view. The zoom box is the whole canvas by
    // then, so prepare_compute keeps these numbers exactly.
    if (job.has_view) {
        gp->pict.center = job.center;
        gp->pict.radius = job.radius;
    }
    prepare_compute(job.iterations, c);
    run_scan();
    // A failure here comes after the scan, so the picture is already drawn although the result is
    // false.
    if (!explorer_spool_stop(&spool_message)) {
        set_message(message, spool_message);
        return false;
    }
    set_message(message, summary(job));
    return true;
}
