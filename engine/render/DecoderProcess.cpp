/*
 * Runs an image decode in a helper process and carries both sides of the conversation. The parent
 * puts the file in a memory file, spawns the helper and talks to it over a socket pair: the child
 * sends a header, the parent answers with the wanted size, and the child sends an image or a
 * failure. The parent checks each message before using it, and turns a child that ends silently
 * into a failure reason from its exit status. Both sides must agree on the message layout, the
 * tags and the channel's descriptor number.
 */
#include "engine/render/DecoderProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <vector>

extern char** environ;

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using Kind = ImageDecoder::Failure::Kind;

constexpr int kChannelFd = 3;
// The longest single wait in milliseconds, and so roughly the delay before a stop or the deadline
// is noticed.
constexpr int kPollMs = 20;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
constexpr bool kSanitized = __has_feature(address_sanitizer);
#else
constexpr bool kSanitized = false;
#endif

enum Tag : std::uint32_t { kHeader = 'H', kSize = 'S', kImage = 'I', kFailure = 'F' };

// Travels as raw bytes, so parent and helper must be built with the same field order and sizes.
struct Message {
    std::uint32_t tag = 0;
    std::int32_t kind = 0, width = 0, height = 0;
    std::uint64_t length = 0;  // bytes that follow
};

bool sendAll(int fd, const void* data, std::size_t n) {
    const auto* p = static_cast<const std::uint8_t*>(data);
    while (n > 0) {
        // MSG_NOSIGNAL makes a vanished peer an error return here rather than a SIGPIPE that would
        // end the process.
        const ssize_t sent = ::send(fd, p, n, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        if (sent <= 0) return false;
        p += sent, n -= static_cast<std::size_t>(sent);
    }
    return true;
}

bool send(int fd, Message m, const void* payload = nullptr) {
    return sendAll(fd, &m, sizeof m) && (m.length == 0 || sendAll(fd, payload, m.length));
}

// The parent's end: every read waits in short slices, so the deadline and the caller's stop are heard.
class Channel {
public:
    // The deadline is set once and covers the whole exchange, not each read. The stop function is
    // held by reference, so the options it belongs to must outlive the channel.
    Channel(int fd, const std::function<bool()>& stop)
        : fd_(fd),
          stop_(stop),
          deadline_(Clock::now() + std::chrono::seconds(ImageDecoder::kTimeBudgetSeconds)) {}

    bool read(void* data, std::size_t n) {
        auto* p = static_cast<std::uint8_t*>(data);
        while (n > 0) {
            if (!readable()) return false;
            const ssize_t got = ::recv(fd_, p, n, 0);
            if (got < 0 && errno == EINTR) continue;
            // ended_ stays None here, which tells decode to look for the reason in the child's
            // exit status.
            if (got <= 0) return false;  // the child has gone
            p += got, n -= static_cast<std::size_t>(got);
        }
        return true;
    }
    Kind ended() const { return ended_; }

private:
    bool readable() {
        for (;;) {
            // The comma expression records the reason and then returns false.
            if (stop_ && stop_()) return ended_ = Kind::Stopped, false;
            if (Clock::now() > deadline_) return ended_ = Kind::TooSlow, false;
            pollfd p{fd_, POLLIN, 0};
            const int ready = ::poll(&p, 1, kPollMs);
            if (ready > 0) return true;
            if (ready < 0 && errno != EINTR) return false;
        }
    }

    int fd_;
    const std::function<bool()>& stop_;
    Clock::time_point deadline_;
    Kind ended_ = Kind::None;
};

struct Fd {
    int fd = -1;
    ~Fd() { reset(); }
    void reset() {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
};

// The file's bytes as the child's standard input: a memory file, so no pipe can fill up between the two.
bool memoryFile(std::span<const std::uint8_t> bytes, Fd& out) {
    out.fd = ::memfd_create("image", MFD_CLOEXEC);
    if (out.fd < 0) return false;
    for (std::size_t at = 0; at < bytes.size();) {
        const ssize_t n = ::write(out.fd, bytes.data() + at, bytes.size() - at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        at += static_cast<std::size_t>(n);
    }
    return ::lseek(out.fd, 0, SEEK_SET) == 0;
}

bool spawn(const std::string& helper, int input, int channel, pid_t& pid) {
    posix_spawn_file_actions_t files;
    posix_spawnattr_t attr;
    posix_spawn_file_actions_init(&files);
    // The input is copied first: if it happened to be descriptor 3 itself, copying the channel
    // there first would overwrite it. The copies lose the close-on-exec flag, so they survive into
    // the helper while the originals close.
    posix_spawn_file_actions_adddup2(&files, input, 0);
    posix_spawn_file_actions_adddup2(&files, channel, kChannelFd);
    posix_spawnattr_init(&attr);
    sigset_t none, defaults;
    sigemptyset(&none);
    sigfillset(&defaults);
    // Blocked and ignored signals are inherited through exec, so both are reset; otherwise an
    // ignored SIGXCPU would not end the child at its CPU limit.
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    // The helper compares this with its own parent's id to notice that the parent died during the
    // start.
    std::string parent = std::to_string(::getpid());
    char* argv[] = {const_cast<char*>(helper.c_str()), parent.data(), nullptr};
    const int error = ::posix_spawn(&pid, helper.c_str(), &files, &attr, argv, environ);
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&files);
    return error == 0;
}

// Why a child that sent no answer ended.
void diedOf(int status, ImageDecoder::Failure& why) {
    // The CPU limit first raises SIGXCPU and then, at the hard limit, SIGKILL, so both count as
    // running out of time.
    if (WIFSIGNALED(status) && (WTERMSIG(status) == SIGXCPU || WTERMSIG(status) == SIGKILL)) {
        why.kind = Kind::TooSlow, why.detail = "the decoder ran out of time";
    } else if (WIFSIGNALED(status)) {
        why.kind = Kind::Damaged,
        why.detail = std::string("the decoder crashed (") + strsignal(WTERMSIG(status)) + ")";
    } else {
        why.kind = Kind::Damaged,
        why.detail = "the decoder exited with " + std::to_string(WEXITSTATUS(status));
    }
}

// An image the child may send: inside the limits and no bigger than the size asked for.
bool fits(const Message& m, ImageDecoder::Size asked) {
    // The product is taken in 64 bits, so two large sides cannot overflow before the pixel limit
    // is compared.
    return m.width > 0 && m.height > 0 && m.width <= asked.width && m.height <= asked.height &&
           m.width <= ImageDecoder::kMaxSide && m.height <= ImageDecoder::kMaxSide &&
           std::int64_t{m.width} * m.height <= ImageDecoder::kMaxPixels;
}

// The exchange from the parent's side; false when the child ended without an answer.
bool converse(Channel& channel, int fd, const ImageDecoder::Options& options,
              std::optional<ImageDecoder::Image>& image, ImageDecoder::Failure& why) {
    // Until a header has been answered, only the general side limit applies to an image.
    ImageDecoder::Size asked{ImageDecoder::kMaxSide, ImageDecoder::kMaxSide};
    for (;;) {
        Message m;
        if (!channel.read(&m, sizeof m)) return false;
        if (m.tag == kHeader) {
            Message size{kSize, 0, m.width, m.height, 0};
            if (options.sizeFor) {
                const ImageDecoder::Size wanted = options.sizeFor(m.width, m.height);
                size.width = wanted.width, size.height = wanted.height;
            }
            // Remembered so that a later image larger than the answer is refused by fits.
            asked = {size.width, size.height};
            if (!send(fd, size)) return false;
        } else if (m.tag == kFailure && m.length <= 4096 && m.kind > 0 &&
                   m.kind <= static_cast<int>(Kind::Stopped)) {
            // The kind was range-checked above, so the cast gives a known value, and the length
            // cap bounds the resize below.
            why.kind = static_cast<Kind>(m.kind), why.width = m.width, why.height = m.height;
            why.detail.resize(m.length);
            return channel.read(why.detail.data(), m.length);
        } else if (m.tag == kImage && fits(m, asked) && m.length == std::uint64_t{4} * m.width * m.height) {
            // The length already matches the sides at four bytes a pixel, 80000 for 200x100, so
            // the read fills the buffer exactly.
            ImageDecoder::Image out;
            out.width = m.width, out.height = m.height;
            out.pixels.resize(static_cast<std::size_t>(m.width) * m.height);
            if (!channel.read(out.pixels.data(), m.length)) return false;
            image = std::move(out);
            return true;
        } else {
            why.kind = Kind::Damaged, why.detail = "the decoder sent a message it should not";
            // A bad message still counts as an answer: decode then kills the child and keeps this
            // reason instead of one from the exit status.
            return true;
        }
    }
}

void limitChild() {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    // The soft limit sends SIGXCPU at the budget; the hard one kills a second later if that was
    // not enough.
    const rlimit cpu{ImageDecoder::kTimeBudgetSeconds, ImageDecoder::kTimeBudgetSeconds + 1};
    ::setrlimit(RLIMIT_CPU, &cpu);
    // Sanitizer builds reserve terabytes of shadow memory, so only the real build gets the cap.
    if (!kSanitized) {
        const rlimit memory{ImageDecoder::kMemoryBudgetBytes, ImageDecoder::kMemoryBudgetBytes};
        ::setrlimit(RLIMIT_AS, &memory);
    }
}

// The parent's memory file, mapped rather than copied.
std::span<const std::uint8_t> mapInput() {
    struct stat st {};
    if (::fstat(0, &st) != 0 || st.st_size <= 0 ||
        static_cast<std::size_t>(st.st_size) > ImageDecoder::kMaxFileBytes)
        return {};
    // Never unmapped: the helper handles one image and the mapping goes with the process.
    void* p = ::mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, 0, 0);
    if (p == MAP_FAILED) return {};
    return {static_cast<const std::uint8_t*>(p), static_cast<std::size_t>(st.st_size)};
}

}  // namespace

std::string DecoderProcess::helperPath() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    // For /opt/game/bin/app this tries /opt/game/bin/image-decoder, then
    // /opt/game/lib/app/image-decoder.
    for (const auto& candidate : {exe.parent_path() / kHelperName,
                                  exe.parent_path().parent_path() / "lib" / exe.filename() / kHelperName})
        if (::access(candidate.c_str(), X_OK) == 0) return candidate.string();
    return {};
}

bool DecoderProcess::decode(const std::string& helper, std::span<const std::uint8_t> bytes,
                            const ImageDecoder::Options& options, std::optional<ImageDecoder::Image>& image,
                            ImageDecoder::Failure& why) {
    Fd input, parentEnd, childEnd;
    int pair[2];
    if (!memoryFile(bytes, input) || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0)
        return false;
    parentEnd.fd = pair[0], childEnd.fd = pair[1];
    pid_t pid = 0;
    if (!spawn(helper, input.fd, childEnd.fd, pid)) return false;
    // The parent must drop its copy of the child's end, or a dead child would never show as end of
    // stream and reads would wait for the deadline.
    input.reset(), childEnd.reset();
    Channel channel(parentEnd.fd, options.stop);
    image.reset();
    const bool answered = converse(channel, parentEnd.fd, options, image, why);
    int status = 0;
    // After an answer, a stop or a timeout the child is no longer needed, and killing it keeps the
    // wait below from blocking on one that is still working.
    if (answered || channel.ended() != Kind::None) ::kill(pid, SIGKILL);
    // Reaps the child so no zombie remains, retrying when a signal interrupts the wait.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!answered && channel.ended() != Kind::None) {
        why.kind = channel.ended();
        why.detail = why.kind == Kind::Stopped ? "the decode was stopped" : "the decoder ran out of time";
    } else if (!answered) {
        diedOf(status, why);
    }
    return true;
}

int DecoderProcess::serve(int argc, char** argv) {
    // Comes before the parent check: the death signal covers only a parent that dies after it was
    // requested, and the check catches one that died earlier.
    limitChild();
    if (argc < 2 || std::to_string(::getppid()) != argv[1]) return 2;  // the parent is already gone
    ::close_range(kChannelFd + 1, ~0U, 0);
    const std::span<const std::uint8_t> bytes = mapInput();
    if (bytes.empty()) return 3;
    ImageDecoder::Options options;
    // Asks the parent for the size over the channel and blocks until a whole reply has arrived; a
    // lost channel or a wrong tag gives a default Size.
    options.sizeFor = [](int width, int height) -> ImageDecoder::Size {
        Message reply;
        if (!send(kChannelFd, {kHeader, 0, width, height, 0})) return {};
        for (std::size_t got = 0; got < sizeof reply;) {
            const ssize_t n =
                ::recv(kChannelFd, reinterpret_cast<std::uint8_t*>(&reply) + got, sizeof reply - got, 0);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return {};
            got += static_cast<std::size_t>(n);
        }
        return reply.tag == kSize ? ImageDecoder::Size{reply.width, reply.height} : ImageDecoder::Size{};
    };
    ImageDecoder::Failure why;
    const auto image = ImageDecoder::decodeHere(bytes, options, &why);
    if (image) {
        const Message m{kImage, 0, image->width, image->height, image->pixels.size() * 4};
        return send(kChannelFd, m, image->pixels.data()) ? 0 : 4;
    }
    // Cut to the longest detail converse accepts; a longer one would be treated as a message it
    // should not get.
    const std::string detail = why.detail.substr(0, 4096);
    const Message m{kFailure, static_cast<std::int32_t>(why.kind), why.width, why.height, detail.size()};
    return send(kChannelFd, m, detail.data()) ? 0 : 4;
}

}  // namespace engine
