// The sound server's own view of its outputs, where the audio output's list of
// devices lags behind it.
#include <pulse/context.h>
#include <pulse/def.h>
#include <pulse/introspect.h>
#include <pulse/mainloop.h>
#include <pulse/operation.h>

#include <QCoreApplication>
#include <chrono>
#include <string>

#include "framework/internal.h"

namespace fw::internal {

namespace {

// How long the server may take to answer before the question is given up. This
// bounds the question of its default output alone, not a play: the audio
// library's own stream calls wait on a server that is stopped (frozen, not
// ended) for as long as it stays stopped.
constexpr std::chrono::milliseconds kAnswerLimit{250};

struct ServerInfoQuery {
    std::string defaultSink;
    bool answered = false;
};

void TakeServerInfo(pa_context*, const pa_server_info* info, void* data) {
    auto* query = static_cast<ServerInfoQuery*>(data);
    if (info && info->default_sink_name) query->defaultSink = info->default_sink_name;
    query->answered = true;
}

}  // namespace

std::string DefaultSoundOutputName() {
    using Clock = std::chrono::steady_clock;
    ServerInfoQuery query;
    pa_mainloop* loop = pa_mainloop_new();
    if (!loop) return {};
    const std::string client = QCoreApplication::applicationName().toStdString();
    pa_context* context = pa_context_new(pa_mainloop_get_api(loop), client.c_str());
    if (context && pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0) {
        pa_operation* operation = nullptr;
        const Clock::time_point deadline = Clock::now() + kAnswerLimit;
        while (!query.answered) {
            const pa_context_state_t state = pa_context_get_state(context);
            if (!PA_CONTEXT_IS_GOOD(state)) break;
            if (state == PA_CONTEXT_READY && !operation) {
                operation = pa_context_get_server_info(context, TakeServerInfo, &query);
                if (!operation) break;
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now());
            if (left.count() <= 0 ||
                pa_mainloop_prepare(loop, static_cast<int>(left.count())) < 0 ||
                pa_mainloop_poll(loop) < 0 || pa_mainloop_dispatch(loop) < 0)
                break;
        }
        if (operation) {
            if (pa_operation_get_state(operation) == PA_OPERATION_RUNNING)
                pa_operation_cancel(operation);
            pa_operation_unref(operation);
        }
        pa_context_disconnect(context);
    }
    if (context) pa_context_unref(context);
    pa_mainloop_free(loop);
    return query.defaultSink;
}

}  // namespace fw::internal
