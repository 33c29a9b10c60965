/*
 * Turns the program's arguments into a CommandLine, or into a one-line error that says what the
 * option needs. Parse walks the words once, left to right; an option with a value takes the next
 * word through a small helper, and the number parsers check it before it counts as good. The first
 * error ends the walk, and the fields set up to then keep their values. When an option is
 * repeated, the last one wins.
 */
#include "app/command_line.h"

#include "app/ads_option.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

namespace {
// The whole text has to be the number: for "12x" from_chars stops at the x, ptr is not end, and
// the result is false although out already holds 12. Empty text, a leading space or plus sign, and
// a value too large for T fail too.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// A screenshot after more than a day of play is a typo, and would run for hours.
constexpr double kMaxSeconds = 24 * 60 * 60;

// from_chars also reads "inf" and "nan", which isfinite turns away. Both limits are inclusive, so
// 0 and 86400 pass.
bool ParseSeconds(std::string_view text, double& out) {
  // from_chars for double is locale-free and exact.
  return ParseNumber(text, out) && std::isfinite(out) && out >= 0 && out <= kMaxSeconds;
}
}  // namespace

// Lists the same options as the branches of Parse, apart from the short -h. The text is a literal,
// so the caller has nothing to free.
const char* CommandLine::Usage() {
  return "usage: drawguess [options]\n"
         "  --help              show this help and exit\n"
         "  --version           show the version and exit\n"
         "  --headless          no window and no sound; fixed 1/60 s steps, as fast as possible\n"
         "  --autoplay          a robot plays the local seat (watch it in a window, or headless)\n"
         "  --seed N            seed the shared random generator (same seed, same match)\n"
         "  --frames N          stop after N frames\n"
         "  --scene NAME        start in scene NAME (Splash, Loading, Menu, Game, Gallery, ...)\n"
         "  --screenshot FILE   render one frame to FILE (PNG) offscreen (software unless --renderer\n"
         "                      gpu) and exit\n"
         "  --seconds S         with --screenshot: let the scene play S seconds first\n"
         "  --data-dir DIR      the game's content folder (default: ./data or the source tree's)\n"
         "  --user-dir DIR      the player's folder: preferences, profile, log\n"
         "  --country CC        the two-letter country the device reports (default: from LANG)\n"
         "  --pace P            relaxed, normal or lively: store the pace setting (every timing a\n"
         "                      player races against 1.5x, as it is, or 0.75x)\n"
         "  --lobby             the menu runs the online lobby client (sign-in, lobby, heartbeat; see the log)\n"
         "  --ads K=V,...       the simulated ad network: fill=0..1, failure=0..1, latency=S,\n"
         "                      init=S (<0: never starts), length=S, autoclose=0|1\n"
         "  --renderer R        gpu or software (default: gpu where there is one, else software)\n"
         "  --render-stats      with --headless: render every frame at 1080x1920 offscreen and\n"
         "                      print the median, 99th percentile and worst frame time\n";
}

std::optional<std::string> CommandLine::Parse(int argc, const char* const* argv, CommandLine& out) {
  // Starts at 1 because argv[0] is the program's own name.
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    // Moves i on, so the loop does not read the value again as an option. The next word is taken
    // whatever it looks like: "--scene --lobby" asks for a scene named "--lobby".
    auto value = [&](std::string_view& v) -> bool {
      if (i + 1 >= argc) return false;
      v = argv[++i];
      return true;
    };
    std::string_view v;
    if (a == "--help" || a == "-h") {
      out.help = true;
    } else if (a == "--version") {
      out.version = true;
    } else if (a == "--headless") {
      out.headless = true;
    } else if (a == "--autoplay") {
      out.autoplay = true;
    } else if (a == "--lobby") {
      out.lobby = true;
    } else if (a == "--seed") {
      // Unsigned, so from_chars refuses "-1". The local keeps out.seed empty unless a whole number
      // was read.
      uint64_t seed = 0;
      if (!value(v) || !ParseNumber(v, seed)) return "--seed needs a whole number, e.g. --seed 7";
      out.seed = seed;
    } else if (a == "--frames") {
      // A negative count is refused because -1 is the field's own mark for no limit; 0 is accepted
      // and means no frames.
      if (!value(v) || !ParseNumber(v, out.frames) || out.frames < 0)
        return "--frames needs a whole number of frames, e.g. --frames 600";
    } else if (a == "--seconds") {
      if (!value(v) || !ParseSeconds(v, out.seconds)) return "--seconds needs a number of seconds up to a day (86400), e.g. --seconds 2.5";
    } else if (a == "--scene") {
      if (!value(v) || v.empty()) return "--scene needs a scene name, e.g. --scene Menu";
      out.scene = v;
    } else if (a == "--screenshot") {
      if (!value(v) || v.empty()) return "--screenshot needs a file name, e.g. --screenshot menu.png";
      out.screenshot = v;
    } else if (a == "--data-dir") {
      if (!value(v) || v.empty()) return "--data-dir needs a folder";
      out.dataDir = v;
    } else if (a == "--user-dir") {
      if (!value(v) || v.empty()) return "--user-dir needs a folder";
      out.userDir = v;
    } else if (a == "--country") {
      if (!value(v) || v.size() != 2) return "--country needs a two-letter country code, e.g. --country DE";
      out.country = v;
    } else if (a == "--pace") {
      // A missing value and an unknown name both end as an empty level, so one message serves for
      // both.
      const auto level = value(v) ? Pace::FromName(v) : std::nullopt;
      if (!level) return "--pace needs relaxed, normal or lively, e.g. --pace relaxed";
      out.pace = level;
    } else if (a == "--ads") {
      // Read into a local first, so out.ads is filled only when all the settings were understood.
      SimulatedAdSettings ads;
      if (!value(v)) return std::string("--ads needs settings, e.g. --ads fill=1,latency=0.5");
      if (auto error = AdsOption::Parse(v, ads)) return error;
      out.ads = ads;
    } else if (a == "--renderer") {
      if (!value(v) || (v != "gpu" && v != "software"))
        return "--renderer needs gpu or software, e.g. --renderer software";
      out.renderer = v;
    } else if (a == "--render-stats") {
      out.renderStats = true;
    } else {
      // A word without dashes ends up here as well, since the program takes no plain arguments.
      return "unknown option '" + std::string(a) + "' (see --help)";
    }
  }
  return std::nullopt;
}
