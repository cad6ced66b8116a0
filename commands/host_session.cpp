/*
 * Keeps the drawing host busy and the mouse grabbed from construction to destruction, and
 * remembers a stop request.
 */
#include "commands/host_session.h"

HostSession::HostSession() : host_(drawing_host) {
    if (!host_) return;
    host_->set_busy(true);
    host_->grab_mouse(true);
}

HostSession::~HostSession() {
    if (!host_) return;
    host_->set_busy(false);
    host_->grab_mouse(false);
}

bool HostSession::stop_requested() {
    // After the first stop the host is not polled again.
    if (host_ && !stopped_ && host_->poll()) stopped_ = true;
    return stopped_;
}
