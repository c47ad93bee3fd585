#include "platform/socketio/socket_io.h"

#include <exception>
#include <map>
#include <random>
#include <type_traits>
#include <utility>

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>

#include "platform/json/json.h"
#include "platform/scene/log.h"
#include "platform/socketio/codec.h"
#include "platform/socketio/websocket_transport.h"

namespace vg {

namespace net = boost::asio;
using error_code = boost::system::error_code;

// Everything a manager and its socket share, kept in one object that transports and timers reach
// through weak pointers: when the manager goes, late completions find nothing and return.
//
// Re-entrancy: user handlers may close, reopen or destroy the manager. `epoch_` changes whenever
// the connection is replaced or closed; code that goes on after calling a handler first checks
// that the epoch it started with is still current.
class SocketIoState final : public WebSocketListener,
                            public std::enable_shared_from_this<SocketIoState> {
 public:
  SocketIoState(net::io_context& io, std::string_view url, SocketQuery query,
                SocketIoOptions options)
      : io_(io),
        options_(std::move(options)),
        heartbeat_(io),
        retry_(io),
        deadline_(io),
        random_(std::random_device{}()) {
    std::string error;
    if (auto endpoint = ParseSocketEndpoint(url, &error)) {
      endpoint_ = std::move(*endpoint);
      target_ = HandshakeTarget(endpoint_, query);
    } else {
      endpointError_ = "endpoint " + std::string(url) + ": " + error;
    }
  }

  // [Handlers]
  std::function<void()> onConnect;
  SocketIoSocket::DisconnectHandler onDisconnect;
  SocketIoSocket::ErrorHandler onError;
  // Shared, so that a call holds its handler while the handler replaces or removes itself,
  // without copying it for every event.
  std::map<std::string, std::shared_ptr<const SocketIoSocket::EventHandler>, std::less<>> events;

  bool Connected() const { return connected_; }
  const std::string& Id() const { return sid_; }
  bool IsOpen() const { return open_; }

  void Open() {
    if (open_) return;
    if (!endpointError_.empty()) {
      // Reported from the loop, like every other handler call.
      net::post(io_, [weak = weak_from_this(), message = endpointError_] {
        if (auto self = weak.lock()) self->ReportError({SocketIoErrorCode::Internal, message});
      });
      return;
    }
    open_ = true;
    attempt_ = 0;
    StartAttempt();
  }

  // `notify` is false when the manager is being destroyed: no handler runs then.
  void Close(bool notify) {
    if (!open_) return;
    open_ = false;
    const bool wasConnected = connected_;
    if (connected_ && transport_) transport_->Send(EncodeDisconnect());
    DropConnection();
    if (wasConnected && notify)
      Call(SocketIoSocket::DisconnectHandler(onDisconnect),
           std::string_view("io client disconnect"));
  }

  bool Emit(std::string_view event, std::string_view text) {
    if (!connected_) {
      log::Warn("socketio", "not connected: \"" + std::string(event) + "\" dropped");
      return false;
    }
    transport_->Send(EncodeEvent(event, text));
    return true;
  }

  // [Transport events]
  void OnTransportOpen() override {}  // the server speaks first, with the Engine.IO open packet

  void OnTransportText(std::string_view text) override {
    // The frame's buffers serve the next frame too; a handler cannot receive another frame before
    // it returns, reads being asynchronous.
    DecodedFrame& frame = frame_;
    if (!DecodeFrameInto(text, frame, decodeError_)) {
      log::Warn("socketio", "undecodable frame dropped (" + decodeError_ +
                                "): " + std::string(text.substr(0, 200)));
      return;
    }
    switch (frame.engine) {
      case EnginePacketType::Open:
        pingWindow_ = HeartbeatWindow(frame.open);
        ArmHeartbeat();
        transport_->Send(EncodeConnect(options_.auth));
        break;
      case EnginePacketType::Ping:
        transport_->Send(EncodePong());
        ArmHeartbeat();
        break;
      case EnginePacketType::Close:
        Lost("transport close");
        break;
      case EnginePacketType::Message:
        OnSocketPacket(frame);
        break;
      default:
        break;  // pong, upgrade, noop: nothing to do over a WebSocket-only connection
    }
  }

  void OnTransportFailed(const SocketIoError& error, std::string_view reason) override {
    if (!connected_) ReportError(error);
    Lost(std::string(reason));
  }

 private:
  void OnSocketPacket(DecodedFrame& frame) {
    if (frame.nsp != "/") {
      log::Warn("socketio", "packet for namespace " + frame.nsp + " dropped");
      return;
    }
    switch (frame.packet) {
      case SocketPacketType::Connect: {
        if (connected_) return;
        connected_ = true;
        sid_ = JsonNode::Of(frame.data)["sid"].Text();
        attempt_ = 0;
        deadline_.cancel();
        Call(std::function<void()>(onConnect));
        break;
      }
      case SocketPacketType::Disconnect: {
        // The server decided: no reconnection.
        const bool wasConnected = connected_;
        open_ = false;
        DropConnection();
        if (wasConnected)
          Call(SocketIoSocket::DisconnectHandler(onDisconnect),
               std::string_view("io server disconnect"));
        break;
      }
      case SocketPacketType::ConnectError: {
        // Refused, or thrown out of the namespace after joining it: either way the server
        // decided, and an app that was connected hears of it as of any server disconnect.
        const bool wasConnected = connected_;
        open_ = false;
        DropConnection();
        if (wasConnected)
          Call(SocketIoSocket::DisconnectHandler(onDisconnect),
               std::string_view("io server disconnect"));
        ReportError({SocketIoErrorCode::Custom, ConnectErrorMessage(frame.data)});
        break;
      }
      case SocketPacketType::Event: {
        if (!connected_) return;
        const auto it = events.find(frame.event);
        if (it == events.end()) return;
        const std::shared_ptr<const SocketIoSocket::EventHandler> handler = it->second;
        Call(*handler, std::as_const(frame.args));
        break;
      }
      default:
        break;  // acknowledgements: this client never asks for one
    }
  }

  void StartAttempt() {
    ++epoch_;
    transport_ = WebSocketTransport::Create(io_, endpoint_, target_,
                                            WebSocketSettings{options_.caFile}, weak_from_this());
    transport_->Start();
    deadline_.expires_after(options_.connectTimeout);
    deadline_.async_wait([weak = weak_from_this(), epoch = epoch_](const error_code& ec) {
      auto self = weak.lock();
      if (ec || !self || self->epoch_ != epoch || self->connected_) return;
      self->ReportError({SocketIoErrorCode::Internal, "connect time-out"});
      if (self->epoch_ == epoch) self->Lost("transport error");
    });
  }

  // The connection is gone without anyone asking: tell, then try again later.
  void Lost(const std::string& reason) {
    const bool wasConnected = connected_;
    DropConnection();
    const std::uint64_t epoch = epoch_;
    if (wasConnected)
      Call(SocketIoSocket::DisconnectHandler(onDisconnect), std::string_view(reason));
    if (!open_ || epoch != epoch_) return;  // the handler closed or reopened
    std::uniform_real_distribution<double> jitter(-0.5, 0.5);
    retry_.expires_after(ReconnectDelay(attempt_++, jitter(random_)));
    retry_.async_wait([weak = weak_from_this(), epoch](const error_code& ec) {
      auto self = weak.lock();
      if (ec || !self || !self->open_ || self->epoch_ != epoch) return;
      self->StartAttempt();
    });
  }

  void DropConnection() {
    ++epoch_;
    connected_ = false;
    sid_.clear();
    heartbeat_.cancel();
    deadline_.cancel();
    retry_.cancel();
    if (transport_) std::exchange(transport_, nullptr)->Close();
  }

  void ArmHeartbeat() {
    heartbeat_.expires_after(pingWindow_);
    heartbeat_.async_wait([weak = weak_from_this(), epoch = epoch_](const error_code& ec) {
      auto self = weak.lock();
      if (ec || !self || self->epoch_ != epoch) return;
      self->Lost("ping timeout");
    });
  }

  void ReportError(const SocketIoError& error) {
    log::Trace("socketio", "error: " + error.message);
    Call(SocketIoSocket::ErrorHandler(onError), error);
  }

  // Runs a user handler, from a copy or one the caller holds, since it may replace itself while
  // it runs; what it throws stays here.
  template <typename Handler, typename... Args>
  void Call(const Handler& handler, const Args&... args) {
    if (!handler) return;
    std::string what;
    try {
      handler(args...);
      return;
    } catch (const std::exception& e) {
      what = e.what();
    } catch (...) {
      what = "unknown exception";
    }
    log::Warn("socketio", "exception in an event handler: " + what);
    if constexpr (!std::is_same_v<Handler, SocketIoSocket::ErrorHandler>)
      Call(SocketIoSocket::ErrorHandler(onError),
           SocketIoError{SocketIoErrorCode::ExceptionInEventHandler, what});
  }

  net::io_context& io_;
  SocketIoOptions options_;
  SocketEndpoint endpoint_;
  std::string target_;
  std::string endpointError_;
  std::shared_ptr<WebSocketTransport> transport_;
  net::steady_timer heartbeat_, retry_, deadline_;
  std::chrono::milliseconds pingWindow_{45000};
  std::minstd_rand random_;
  std::string sid_;
  DecodedFrame frame_;
  std::string decodeError_;
  std::uint64_t epoch_ = 0;
  int attempt_ = 0;
  bool open_ = false;
  bool connected_ = false;
};

// [SocketIoSocket]

void SocketIoSocket::OnConnect(std::function<void()> handler) {
  state_->onConnect = std::move(handler);
}
void SocketIoSocket::OnDisconnect(DisconnectHandler handler) {
  state_->onDisconnect = std::move(handler);
}
void SocketIoSocket::OnError(ErrorHandler handler) {
  state_->onError = std::move(handler);
}

void SocketIoSocket::On(std::string_view event, EventHandler handler) {
  state_->events.insert_or_assign(std::string(event),
                                  std::make_shared<const EventHandler>(std::move(handler)));
}

void SocketIoSocket::Off(std::string_view event) {
  const auto it = state_->events.find(event);
  if (it != state_->events.end()) state_->events.erase(it);
}

bool SocketIoSocket::Emit(std::string_view event, std::string_view text) {
  return state_->Emit(event, text);
}

void SocketIoSocket::Disconnect() {
  state_->Close(true);
}
bool SocketIoSocket::Connected() const {
  return state_->Connected();
}
std::string SocketIoSocket::Id() const {
  return state_->Id();
}

// [SocketIoManager]

SocketIoManager::SocketIoManager(net::io_context& io, std::string_view endpoint, SocketQuery query,
                                 SocketIoOptions options)
    : state_(std::make_shared<SocketIoState>(io, endpoint, std::move(query), std::move(options))),
      socket_(state_) {}

SocketIoManager::~SocketIoManager() {
  state_->Close(false);
}

void SocketIoManager::Open() {
  state_->Open();
}
void SocketIoManager::Close() {
  state_->Close(true);
}
bool SocketIoManager::IsOpen() const {
  return state_->IsOpen();
}

void PollNetwork(net::io_context& io, std::chrono::milliseconds budget) {
  // poll() leaves a context that ran out of work stopped; restart it so that new work runs.
  io.restart();
  const auto end = std::chrono::steady_clock::now() + budget;
  while (io.poll_one() > 0)
    if (std::chrono::steady_clock::now() >= end) break;  // the rest waits for the next frame
}

}  // namespace vg
