#include "explorer/threaded_compute.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

#include "explorer/disk_scan.h"
#include "explorer/distance_estimates.h"
#include "explorer/estimate_lanes.h"
#include "explorer/explorer_record.h"
#include "explorer/family_estimate.h"
#include "explorer/view_maps.h"

namespace {

constexpr int kBandRows = 4;  // rows per band: small enough to be ready early
constexpr long kStepsPerProgress = 256;

// What a worker needs of the view, by value: a copy of the picture record
// for the pixel maps (xp2v, yp2v read only its centre, radius and width) and
// the shared inputs of the estimates.
struct ViewCopy {
    gstruct record;
    LaneView lanes;
};

ViewCopy copy_view(const gstruct &g) {
    ViewCopy v{};
    v.record.pict = g.pict;
    const kqt_picture &p = g.pict;
    v.lanes = estimate_view(p);
    return v;
}

// The estimates of columns i .. i + count - 1 of row j into n, dist.
void estimate_run(ViewCopy &view, int i, int j, int count, int *n, double *dist, LaneOrbits *work) {
    complex points[kLanes];
    const double y = yp2v(&view.record, j);
    for (int l = 0; l < count; ++l) points[l] = {xp2v(&view.record, i + l), y};
    estimate_lanes(view.lanes, points, count, n, dist, work);
}

// Estimates published by band: band b covers rows b kBandRows on; a worker
// writes its band's entries, then sets ready[b] (release); the scan reads the
// entries only after seeing ready[b] (acquire).
struct BandStore {
    int width = 0, bands = 0;
    std::unique_ptr<double[]> dist;
    std::unique_ptr<int[]> n;
    std::unique_ptr<std::atomic<unsigned char>[]> ready;
    std::atomic<int> next_band{0};
    std::atomic<int> bands_done{0};
    std::atomic<bool> stop{false};

    explicit BandStore(int w)
        : width(w),
          bands((w + kBandRows - 1) / kBandRows),
          dist(new double[static_cast<std::size_t>(w) * w]),
          n(new int[static_cast<std::size_t>(w) * w]),
          ready(new std::atomic<unsigned char>[static_cast<std::size_t>(bands)]) {
        for (int b = 0; b < bands; ++b) ready[b].store(0, std::memory_order_relaxed);
    }
};

// A worker: takes bands in order until none is left or the scan is over.
void band_worker(ViewCopy view, BandStore *store) {
    auto work = std::make_unique<LaneOrbits>();
    const int w = store->width;
    for (;;) {
        const int b = store->next_band.fetch_add(1, std::memory_order_relaxed);
        if (b >= store->bands) return;
        const int last = std::min(w, (b + 1) * kBandRows);
        for (int j = b * kBandRows; j < last; ++j) {
            const long row = static_cast<long>(w) * j;
            for (int i = 0; i < w; i += kLanes) {
                // Asked at every batch: a scan that ends early (big disks)
                // waits for no worker's row.
                if (store->stop.load(std::memory_order_relaxed)) return;
                estimate_run(view, i, j, std::min(kLanes, w - i), &store->n[row + i],
                             &store->dist[row + i], work.get());
            }
        }
        store->ready[b].store(1, std::memory_order_release);
        store->bands_done.fetch_add(1, std::memory_order_relaxed);
    }
}

// The scan's source of estimates: a published band, else the scalar call
// on this thread.  (Computing more than the one pixel here, say the pixels
// waiting on the stacks, costs more than it saves: most of them are covered
// by the next disks before the scan takes them.)
class AheadEstimates : public PixelEstimates {
  public:
    AheadEstimates(gptr g, BandStore *bands) : g_(g), bands_(bands) {}

    void estimate(int i, int j, int *n, double *dist) override {
        const long k = i + static_cast<long>(bands_->width) * j;
        if (bands_->ready[j / kBandRows].load(std::memory_order_acquire) != 0) {
            *n = bands_->n[k];
            *dist = bands_->dist[k];
            return;
        }
        const kqt_picture &p = g_->pict;
        complex v = {xp2v(g_, i), yp2v(g_, j)};
        if (!is_quadratic(p.family))
            estimate_point(estimate_view(p), v, p.seq, n, dist);
        else if (p.mode == kParameterSpace)
            setdist_m(&v, p.iterations, p.escape, n, dist, p.seq,
                      (p.radius + p.radius) / p.width * 0.01);
        else
            setdist_j(p.c.x, p.c.y, v.x, v.y, p.iterations, p.escape, n, dist);
    }

  private:
    gptr g_;
    BandStore *bands_;
};

// The workers of one Compute; stopped and joined however the scan ends.
class Workers {
  public:
    Workers(int count, const ViewCopy &view, BandStore *store) : store_(store) {
        for (int t = 0; t < count; ++t) {
            try {
                threads_.emplace_back(band_worker, view, store);
            } catch (const std::system_error &) {
                break;  // the calling thread computes what the others would have
            }
        }
    }
    ~Workers() {
        store_->stop.store(true, std::memory_order_relaxed);
        for (std::thread &t : threads_) t.join();
    }
    Workers(const Workers &) = delete;
    Workers &operator=(const Workers &) = delete;

  private:
    BandStore *store_;
    std::vector<std::thread> threads_;
};

}  // namespace

int compute_threads_available() {
    return std::max(1u, std::thread::hardware_concurrency());
}

bool compute_threaded(int threads, const ComputeProgressFn &progress) {
    gptr g = gp;
    if (g == nullptr || g->pict.width < 1) return true;
    if (threads <= 0) threads = compute_threads_available();
    BandStore store(g->pict.width);
    AheadEstimates source(g, &store);
    Workers workers(threads - 1, copy_view(*g), &store);
    const long batch = progress ? kStepsPerProgress : std::numeric_limits<long>::max();
    const bool paint_later = scan_may_paint_later(g);
    while (!g->pict.done) {
        const long made = scan_steps_from(g, batch, paint_later, &source);
        if (!progress || made != batch) continue;
        const ComputeProgress now = {std::min(g->pict.j, g->pict.width), g->pict.width,
                                     store.bands_done.load(std::memory_order_relaxed), store.bands,
                                     g->pict.computed};
        if (!progress(now)) return false;
    }
    return true;
}
