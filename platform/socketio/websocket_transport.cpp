#include "platform/socketio/websocket_transport.h"

#include <chrono>
#include <deque>
#include <optional>
#include <type_traits>

#include <boost/asio/ip/address.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/ssl/host_name_verification.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "platform/json/json.h"
#include "platform/scene/log.h"

namespace vg {
namespace {

namespace net = boost::asio;
namespace ssl = boost::asio::ssl;
namespace beast = boost::beast;
namespace websocket = boost::beast::websocket;
using tcp = boost::asio::ip::tcp;
using error_code = boost::system::error_code;

constexpr auto CONNECT_TIMEOUT = std::chrono::seconds(10);
constexpr auto HANDSHAKE_TIMEOUT = std::chrono::seconds(10);  // each of TLS, WebSocket open, close
constexpr auto CLOSE_DEADLINE = std::chrono::seconds(3);      // then the socket is simply shut
constexpr std::size_t READ_MESSAGE_MAX = 8 << 20;

SocketIoError InternalError(std::string_view step, const error_code& ec) {
  return {SocketIoErrorCode::Internal, std::string(step) + ": " + ec.message()};
}

// An Engine.IO server refuses a WebSocket upgrade with an HTTP error and {"code":N,"message":..}.
SocketIoError DeclinedError(const websocket::response_type& response) {
  const JsonNode body = JsonNode::Parse(response.body());
  const std::string message = body["message"].Text();
  static constexpr SocketIoErrorCode BY_CODE[] = {
      SocketIoErrorCode::TransportUnknown, SocketIoErrorCode::SessionIdUnknown,
      SocketIoErrorCode::BadHandshakeMethod, SocketIoErrorCode::BadRequest,
      SocketIoErrorCode::Forbidden};
  const int code = body["code"].Int();
  if (body.Has("code") && code >= 0 && code < 5 && !message.empty())
    return {BY_CODE[code], message};
  return {SocketIoErrorCode::Internal, "WebSocket upgrade declined: HTTP " +
                                           std::to_string(response.result_int()) +
                                           (message.empty() ? "" : " " + message)};
}

std::string_view LossReason(const error_code& ec) {
  const bool peerWentAway = ec == websocket::error::closed || ec == net::error::eof ||
                            ec == net::error::connection_reset ||
                            ec == net::error::connection_aborted || ec == beast::error::timeout;
  return peerWentAway ? "transport close" : "transport error";
}

// The layer under the WebSocket stream. It bounds Beast's teardown: once a close has been sent,
// by Close or because a frame broke the protocol, Beast waits for the server to end the TCP
// connection (or the TLS session) with no time limit of its own, and a server that never does
// would hold the failure back from the listener. After the deadline the client ends it itself,
// as the WebSocket protocol allows in that case.
template <class Next>
class BoundedTeardown : public Next {
 public:
  using Next::Next;

  template <class Handler>
  friend void async_teardown(beast::role_type role, BoundedTeardown& layer, Handler&& handler) {
    struct Deadline {
      explicit Deadline(BoundedTeardown& layer) : timer(layer.get_executor(), CLOSE_DEADLINE) {}
      net::steady_timer timer;
      bool passed = false;
    };
    auto deadline = std::make_shared<Deadline>(layer);
    // The deadline is owned by the teardown's handler, which cancels it: once the layer may be
    // gone, the wait can only end cancelled.
    deadline->timer.async_wait([&layer, passed = &deadline->passed](const error_code& ec) {
      if (ec) return;
      *passed = true;
      error_code ignored;
      beast::get_lowest_layer(layer).socket().close(ignored);
    });
    using websocket::async_teardown;
    async_teardown(
        role, static_cast<Next&>(layer),
        [deadline, handler = std::forward<Handler>(handler)](const error_code& ec) mutable {
          deadline->timer.cancel();
          // Ended by the deadline, the teardown is done: the caller reports what led to it.
          handler(deadline->passed ? error_code() : ec);
        });
  }
};

template <bool TLS>
class Session final : public WebSocketTransport, public std::enable_shared_from_this<Session<TLS>> {
  using Next = BoundedTeardown<
      std::conditional_t<TLS, beast::ssl_stream<beast::tcp_stream>, beast::tcp_stream>>;

 public:
  Session(net::io_context& io, const SocketEndpoint& endpoint, std::string target,
          const WebSocketSettings& settings, std::weak_ptr<WebSocketListener> listener)
      : io_(io),
        endpoint_(endpoint),
        target_(std::move(target)),
        listener_(std::move(listener)),
        resolver_(io),
        closeTimer_(io),
        tls_(ssl::context::tls_client) {
    if constexpr (TLS) {
      // Verification is always on: system trust anchors, plus the configured file if any.
      error_code ec;
      SSL_CTX_set_min_proto_version(tls_.native_handle(), TLS1_2_VERSION);
      tls_.set_default_verify_paths(ec);
      if (!ec && !settings.caFile.empty()) tls_.load_verify_file(settings.caFile, ec);
      if (ec) setupError_ = InternalError("TLS trust anchors " + settings.caFile, ec);
      tls_.set_verify_mode(ssl::verify_peer);
      ws_.emplace(io, tls_);
    } else {
      ws_.emplace(io);
    }
  }

  void Start() override {
    if (setupError_) {
      // Reported from the loop like every other failure, never from inside the owner's call.
      net::post(io_, [self = this->shared_from_this()] {
        self->Fail(*self->setupError_, "transport error");
      });
      return;
    }
    resolver_.async_resolve(
        endpoint_.host, endpoint_.port,
        beast::bind_front_handler(&Session::OnResolve, this->shared_from_this()));
  }

  void Send(std::string frame) override {
    if (!open_ || closing_) return;
    queue_.push_back(std::move(frame));
    if (!writing_) Write();
  }

  void Close() override {
    if (closing_) return;
    closing_ = true;
    listener_.reset();
    // Whatever is still pending (a stalled write, an unanswered close) ends at the deadline.
    closeTimer_.expires_after(CLOSE_DEADLINE);
    closeTimer_.async_wait([self = this->shared_from_this()](const error_code& ec) {
      if (!ec) self->Shut();
    });
    if (!open_) return Shut();
    if (!writing_) CloseHandshake();
  }

 private:
  void OnResolve(const error_code& ec, tcp::resolver::results_type results) {
    if (ec) return Fail(InternalError("resolve " + endpoint_.host, ec), "transport error");
    if (closing_) return;
    beast::get_lowest_layer(*ws_).expires_after(CONNECT_TIMEOUT);
    beast::get_lowest_layer(*ws_).async_connect(
        results, beast::bind_front_handler(&Session::OnConnect, this->shared_from_this()));
  }

  void OnConnect(const error_code& ec, const tcp::endpoint&) {
    if (ec) return Fail(InternalError("connect", ec), "transport error");
    if (closing_) return;
    // Our messages are small (a press, a chat line): with Nagle's algorithm the second of two
    // would wait for the ACK of the first, which a delayed ACK holds back for up to 40 ms.
    error_code ignored;
    beast::get_lowest_layer(*ws_).socket().set_option(tcp::no_delay(true), ignored);
    if constexpr (TLS) {
      auto& stream = ws_->next_layer();
      error_code addressError;
      net::ip::make_address(endpoint_.host, addressError);
      // SNI carries names only; an address literal is checked against the certificate's IP entries.
      if (addressError && !SSL_set_tlsext_host_name(stream.native_handle(), endpoint_.host.c_str()))
        return Fail({SocketIoErrorCode::Internal, "TLS: cannot set the server name"},
                    "transport error");
      stream.set_verify_callback(ssl::host_name_verification(endpoint_.host));
      beast::get_lowest_layer(*ws_).expires_after(HANDSHAKE_TIMEOUT);
      stream.async_handshake(
          ssl::stream_base::client,
          beast::bind_front_handler(&Session::OnSslHandshake, this->shared_from_this()));
    } else {
      Handshake();
    }
  }

  void OnSslHandshake(const error_code& ec) {
    if (ec) return Fail(InternalError("TLS handshake", ec), "transport error");
    if (closing_) return;
    Handshake();
  }

  void Handshake() {
    // From here the WebSocket stream keeps its own time limits on the TCP layer.
    beast::get_lowest_layer(*ws_).expires_never();
    ws_->set_option(
        websocket::stream_base::timeout{HANDSHAKE_TIMEOUT, websocket::stream_base::none(), false});
    ws_->set_option(websocket::stream_base::decorator([](websocket::request_type& request) {
      request.set(beast::http::field::user_agent, "vellora-games");
    }));
    ws_->read_message_max(READ_MESSAGE_MAX);
    ws_->async_handshake(
        response_, endpoint_.hostHeader, target_,
        beast::bind_front_handler(&Session::OnHandshake, this->shared_from_this()));
  }

  void OnHandshake(const error_code& ec) {
    if (ec == websocket::error::upgrade_declined)
      return Fail(DeclinedError(response_), "transport error");
    if (ec) return Fail(InternalError("WebSocket handshake", ec), "transport error");
    if (closing_) return;
    open_ = true;
    ws_->text(true);
    if (auto listener = listener_.lock()) listener->OnTransportOpen();
    if (!closing_) Read();
  }

  void Read() {
    ws_->async_read(buffer_, beast::bind_front_handler(&Session::OnRead, this->shared_from_this()));
  }

  void OnRead(const error_code& ec, std::size_t) {
    if (ec) return Fail(InternalError("read", ec), LossReason(ec));
    if (closing_) return;
    if (ws_->got_text()) {
      // Read where it lies: the buffer is not touched again until the next read starts.
      const std::string_view frame(static_cast<const char*>(buffer_.data().data()), buffer_.size());
      if (auto listener = listener_.lock()) listener->OnTransportText(frame);
      buffer_.consume(buffer_.size());
    } else {
      buffer_.consume(buffer_.size());
      if (!listener_.expired()) log::Warn("socketio", "binary frame dropped: not supported");
    }
    if (!closing_) Read();
  }

  void Write() {
    writing_ = true;
    ws_->async_write(net::buffer(queue_.front()),
                     beast::bind_front_handler(&Session::OnWrite, this->shared_from_this()));
  }

  void OnWrite(const error_code& ec, std::size_t) {
    writing_ = false;
    if (ec) return Fail(InternalError("write", ec), LossReason(ec));
    queue_.pop_front();
    if (!queue_.empty()) return Write();
    if (closing_) CloseHandshake();
  }

  void CloseHandshake() {
    ws_->async_close(websocket::close_code::normal,
                     [self = this->shared_from_this()](const error_code&) { self->Shut(); });
  }

  // Shuts the TCP socket: every pending operation completes with an error and drops its hold.
  void Shut() {
    closeTimer_.cancel();
    resolver_.cancel();
    error_code ignored;
    beast::get_lowest_layer(*ws_).socket().close(ignored);
  }

  void Fail(const SocketIoError& error, std::string_view reason) {
    if (closing_) return Shut();  // our own Close caused it: nobody is listening any more
    closing_ = true;
    auto listener = listener_.lock();
    listener_.reset();
    Shut();
    if (listener) listener->OnTransportFailed(error, reason);
  }

  net::io_context& io_;
  SocketEndpoint endpoint_;
  std::string target_;
  std::weak_ptr<WebSocketListener> listener_;
  std::optional<SocketIoError> setupError_;
  tcp::resolver resolver_;
  net::steady_timer closeTimer_;
  ssl::context tls_;  // before the stream, which refers to it
  std::optional<websocket::stream<Next>> ws_;
  websocket::response_type response_;
  beast::flat_buffer buffer_;
  std::deque<std::string> queue_;
  bool open_ = false;
  bool writing_ = false;
  bool closing_ = false;
};

}  // namespace

std::shared_ptr<WebSocketTransport> WebSocketTransport::Create(
    net::io_context& io, const SocketEndpoint& endpoint, std::string target,
    const WebSocketSettings& settings, std::weak_ptr<WebSocketListener> listener) {
  if (endpoint.secure)
    return std::make_shared<Session<true>>(io, endpoint, std::move(target), settings,
                                           std::move(listener));
  return std::make_shared<Session<false>>(io, endpoint, std::move(target), settings,
                                          std::move(listener));
}

}  // namespace vg
