#include "engine/ray.h"

#include <new>

#include "engine/goingson.h"

namespace {
constexpr double kStartWepsilon = 0.001;
constexpr double kStartFepsilon = 0.0;
constexpr double kStartFurad = 20.0;
constexpr long kStartLimitHits = 0;
constexpr long kNeverFailAllocation = -1;
}  // namespace

double wepsilon = kStartWepsilon;
double fepsilon = kStartFepsilon;
double furad = kStartFurad;
long ray_node_limit_hits = kStartLimitHits;
long ray_alloc_fail_after = kNeverFailAllocation;

namespace {

int report_depth = 0;
bool memory_reported = false;
long hits_at_scope_start = 0;

// Every node and leg record comes from here, so the allocation-failure hook
// covers them all.
bool allocation_allowed() {
    if (ray_alloc_fail_after < 0) return true;
    if (ray_alloc_fail_after == 0) return false;
    --ray_alloc_fail_after;
    return true;
}

// Released nodes wait here for the next leg: a lift makes and drops about
// as many nodes as it keeps, so in the steady state no node comes from the
// heap.  Per thread, so legs on different threads never share it; its
// destructor returns the nodes when the thread ends.
class NodePool {
  public:
    ~NodePool() {
        while (top_ != nullptr) delete take();
    }
    node *take() {
        node *n = top_;
        if (n != nullptr) {
            top_ = n->next;
            --count_;
        }
        return n;
    }
    void give(node *n) {
        if (count_ >= kMaxPooled) {
            delete n;
            return;
        }
        n->next = top_;
        top_ = n;
        ++count_;
    }

  private:
#ifdef __SANITIZE_ADDRESS__
    // Under AddressSanitizer every node goes back to the heap, so a use of a
    // released node is still caught.
    static constexpr long kMaxPooled = 0;
#else
    static constexpr long kMaxPooled = 1L << 20;  // 32 MB of nodes at most
#endif
    node *top_ = nullptr;
    long count_ = 0;
};
thread_local NodePool pool;

void release_node(node *n) {
    pool.give(n);
}

node *new_node() {
    if (!allocation_allowed()) return nullptr;
    node *n = pool.take();
    if (n == nullptr) n = new (std::nothrow) node;
    if (n != nullptr) *n = {{0.0, 0.0}, nullptr, nullptr};
    return n;
}

// Releases a chain of nodes linked by next, starting at first; used only on
// chains this file built itself.
void release_chain(node *first) {
    while (first != nullptr) {
        node *next = first->next;
        release_node(first);
        first = next;
    }
}

}  // namespace

LegReportScope::LegReportScope() {
    if (report_depth++ == 0) {
        memory_reported = false;
        hits_at_scope_start = ray_node_limit_hits;
    }
}

LegReportScope::~LegReportScope() {
    if (--report_depth != 0) return;
    if (ray_node_limit_hits > hits_at_scope_start) {
        goingson_printf(
            "\n Fill stopped: a leg reached the limit of %d nodes; "
            "raise Fill Distance.",
            kRayNodeLimit);
    }
    memory_reported = false;
}

void report_out_of_memory() {
    if (report_depth > 0) {
        if (memory_reported) return;
        memory_reported = true;
    }
    goingson_append("\n***\nOUT OF MEMORY\n***\n");
}

ray *alloc_ray(int n) {
    if (n < 1 || !allocation_allowed()) return nullptr;
    ray *leg = new (std::nothrow) ray;
    if (leg == nullptr) return nullptr;
    node *first = new_node();
    if (first == nullptr) {
        delete leg;
        return nullptr;
    }
    node *last = first;
    for (int i = 1; i < n; ++i) {
        node *next = new_node();
        if (next == nullptr) {
            release_chain(first);
            delete leg;
            return nullptr;
        }
        last->next = next;
        next->prev = last;
        last = next;
    }
    leg->length = n;
    leg->ray = first;
    leg->end = last;
    return leg;
}

void check_ray(ray *leg) {
    if (leg == nullptr) return;
    node *t = leg->ray;
    for (int i = 0; i < leg->length - 1 && t != nullptr; ++i) {
        if (t->next == nullptr) {
            t = nullptr;  // the chain ends early: a length error below
            break;
        }
        if (t->next->prev != t) goingson_append("\n***\nPREV/NEXT FAILED\n***\n");
        t = t->next;
    }
    if (t != leg->end) goingson_append("\n***\nRAY LENGTH ERROR\n***\n");
}

void prune_ray(ray *leg, double e, double fe) {
    if (leg == nullptr) return;
    if (e == 0.0 && fe == 0.0) return;
    if (leg->ray == nullptr || leg->end == nullptr) return;
    bool filling = fe > 0.0;
    bool limit_hit = false;
    node *cur = leg->ray;
    while (cur != leg->end) {
        node *succ = cur->next;
        if (succ == nullptr) break;  // a broken chain is never followed past its end
        complex s = c_sub(succ->node, cur->node);
        double t = c_abs(s);
        if (t < e && succ != leg->end && succ->next != nullptr) {
            cur->next = succ->next;
            succ->next->prev = cur;
            release_node(succ);
            --leg->length;
            continue;
        }
        if (filling && c_abs(cur->node) < furad && t > fe) {
            node *n = nullptr;
            if (leg->length >= kRayNodeLimit) {
                limit_hit = true;
                filling = false;
            } else if ((n = new_node()) == nullptr) {
                report_out_of_memory();
                filling = false;
            } else {
                n->node = c_add(cur->node, polar(fe, c_arg(s)));
                n->prev = cur;
                n->next = succ;
                cur->next = n;
                succ->prev = n;
                ++leg->length;
                cur = n;
                continue;
            }
        }
        cur = succ;
    }
    if (limit_hit) ++ray_node_limit_hits;
}

ray *copy_ray(const ray *leg) {
    if (leg == nullptr || leg->length < 1 || leg->ray == nullptr) return nullptr;
    ray *copy = alloc_ray(leg->length);
    if (copy == nullptr) {
        report_out_of_memory();
        return nullptr;
    }
    const node *from = leg->ray;
    for (node *to = copy->ray; to != nullptr; to = to->next) {
        to->node = from->node;
        if (from->next != nullptr) from = from->next;
    }
    return copy;
}

void free_ray(ray *leg) {
    if (leg == nullptr) return;
    node *t = leg->ray;
    for (int i = 0; i < leg->length - 1 && t != nullptr && t->next != nullptr; ++i) {
        if (t->next->prev != t) goingson_append("\n***\nNODE POINTER ERROR\n***\n");
        node *left = t;
        t = t->next;
        release_node(left);
    }
    if (t != leg->end) {
        goingson_append("\n End of ray error ");
        // The recorded end is not where the walk stopped; release what is
        // left of the chain itself rather than a pointer that may be gone.
        release_chain(t);
    } else {
        release_node(leg->end);
    }
    delete leg;
}

void ray_reset_globals() {
    wepsilon = kStartWepsilon;
    fepsilon = kStartFepsilon;
    furad = kStartFurad;
    ray_node_limit_hits = kStartLimitHits;
    ray_alloc_fail_after = kNeverFailAllocation;
}
