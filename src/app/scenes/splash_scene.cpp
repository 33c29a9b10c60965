// The splash scene ("Splash"): a short, friendly animation with its sound, then the loading scene.
//
// It is also where the run begins: EnsureRunServices makes the services that live for the whole
// run (analytics and the profile keeper, localization, audio, the catalogues, the device options
// and the frame-time telemetry) on one root object kept across scene loads. The splash is the
// first scene, so normally they are made once, here. The loading scene and the menu call it too,
// so that a scene opened on its own (--scene Menu) still finds them; each service is made only
// when it is missing, and each one's own singleton rule keeps it unique. The match makes its own
// for a match opened alone. The pop-up manager belongs to each scene that has pop-ups.
//
// The animation (3.5 s): a blue disc pops up with the sound, a pencil nods in it, the title rises
// into place, a gold line is drawn under it, the tagline fades in, and everything fades out.
#include <string>

#include "app/ads_assembly.h"
#include "app/kit/kit.h"
#include "app/scenes/scenes.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/storage/resources.h"
#include "platform/tween/tweens.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/icons.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"
#include "progression/emoji_collector.h"
#include "progression/frame_collector.h"
#include "progression/skin_manager.h"
#include "services/android_performance_tuner_manager.h"
#include "services/audio_manager.h"
#include "services/ddol.h"
#include "services/firebase_auth_manager.h"
#include "services/firebase_events_launcher.h"
#include "services/firebase_manager.h"
#include "services/localization_manager.h"
#include "services/never_sleep_phone.h"
#include "services/set_text.h"
#include "services/splash_anim_functions.h"
#include "services/target_framerate.h"
#include "services/text_code.h"

namespace scenes {
namespace {

const Kit kit;

// The splash's timeline: the moments at which the animation calls into SplashAnimFunctions.
class SplashTimeline : public Component {
 public:
  Ref<SplashAnimFunctions> functions;
  Ref<CanvasGroup> whole;
  Ref<RectTransform> disc, pencil, title, underlineBox;
  Ref<Image> underline;
  Ref<Text> titleText, tagline;

  void Start() override {
    if (!functions || !whole || !disc || !pencil || !title || !underline || !titleText || !tagline)
      return;
    Ref<SplashAnimFunctions> calls = functions;
    disc->localScale() = {0, 0, 1};
    titleText->SetAlpha(0);
    tagline->SetAlpha(0);
    underline->fillAmount = 0;
    const float titleY = title->anchoredPosition.y;
    title->anchoredPosition.y = titleY - 60;
    Tweens::NewSequence(&gameObject())
        .AppendInterval(0.2f)
        .AppendCallback([calls] {
          if (calls) calls->PlaySound();
        })
        .Append(UiTweens::Scale(*disc, 1, 0.5f).SetEase(Ease::OutBack))
        .Append(Tweens::LocalRotate(&pencil->gameObject(), -14, 0.2f).SetEase(Ease::InOutSine))
        .Append(Tweens::LocalRotate(&pencil->gameObject(), 0, 0.2f).SetEase(Ease::InOutSine))
        .Join(UiTweens::Fade(*titleText, 1, 0.5f))
        .Join(UiTweens::AnchorPosY(*title, titleY, 0.5f).SetEase(Ease::OutSine))
        .Append(UiTweens::FillAmount(*underline, 1, 0.6f).SetEase(Ease::InOutSine))
        .Append(UiTweens::Fade(*tagline, 1, 0.4f))
        .AppendInterval(0.8f)
        .Append(UiTweens::Fade(*whole, 0, 0.3f))
        .AppendCallback([calls] {
          if (calls) calls->GoToScene();
        });
  }
};

void Animation(GameObject& root) {
  auto& canvas = GameObject::Create("Splash interface", &root)->AddComponent<Canvas>();
  GameObject& ui = canvas.gameObject();
  kit.Panel(ui, {0, 0, 1080, 1920}, Role::paper, 0, "Paper");
  CanvasGroup& whole = kit.Group(ui, true, "Picture");
  whole.blocksRaycasts = false;
  GameObject& w = whole.gameObject();

  // The disc pops up and the pencil nods, each about its own centre.
  Image& disc = kit.Disc(w, {340, 480, 400, 400}, Role::accent, "Disc");
  Kit::Pivot(disc.rectTransform(), {0.5f, 0.5f});
  Image& pencil = kit.IconImage(disc.gameObject(), Icon::Pencil, {90, 90, 220, 220},
                                Role::onAccent);
  pencil.gameObject().SetName("Pencil");
  Kit::Pivot(pencil.rectTransform(), {0.5f, 0.5f});

  Text& title = kit.Label(w, {40, 960, 1000, 150}, Style::display);
  title.gameObject().SetName("Title");
  title.fontSize = 110;
  title.text = "Draw & Guess";
  Image& underline = kit.Panel(w, {250, 1125, 580, 26}, Role::gold, 13, "Underline");
  Text& tagline = kit.LocalizedLabel(w, {60, 1200, 960, 160}, TextCode("splashTagline"),
                                     Style::body);
  tagline.gameObject().SetName("Tagline");
  tagline.fontSize = 56;

  GameObject& functionsObject = *GameObject::Create("Splash functions", &root);
  auto& functions = functionsObject.AddComponent<SplashAnimFunctions>();
  functions.sound = AudioClip::Load(Resources::Path("audio/splash.wav").string());
  functions.sceneToGo = kLoading;

  auto& timeline = root.AddComponent<SplashTimeline>();
  timeline.functions = &functions;
  timeline.whole = &whole;
  timeline.disc = &disc.rectTransform();
  timeline.pencil = &pencil.rectTransform();
  timeline.title = &title.rectTransform();
  timeline.titleText = &title;
  timeline.underline = &underline;
  timeline.tagline = &tagline;
}

void AudioService(GameObject& services) {
  GameObject& audioObject = *GameObject::Create("Audio", &services);
  auto& music = audioObject.AddComponent<AudioSource>();
  music.SetLoop(true);
  music.SetVolume(0);  // the music fades in
  auto& sfx = audioObject.AddComponent<AudioSource>();
  auto& audio = audioObject.AddComponent<AudioManager>();
  audio._musicJuke = &music;
  audio._sfxJuke = &sfx;
  audio.LoadClips();
}

}  // namespace

void EnsureRunServices() {
  constexpr const char* kRunServices = "Run services";
  if (GameObject::Find(kRunServices)) return;
  GameObject& services = *GameObject::Create(kRunServices);
  services.AddComponent<DDOL>();
  services.AddComponent<TargetFramerate>();
  services.AddComponent<NeverSleepPhone>();
  auto& tuner = services.AddComponent<AndroidPerformanceTunerManager>();
  tuner.tuner.settings.scenes = {kSplash, kLoading, kMenu, kGame};
  if (!FirebaseManager::Instance) services.AddComponent<FirebaseManager>();
  if (!FirebaseAuthManager::Instance) services.AddComponent<FirebaseAuthManager>();
  if (!FirebaseEventsLauncher::Instance) services.AddComponent<FirebaseEventsLauncher>();
  if (!LocalizationManager::Instance) services.AddComponent<LocalizationManager>();
  if (!AudioManager::instance) AudioService(services);
  if (!SkinManager::instance) services.AddComponent<SkinManager>();
  if (!FrameCollector::Instance) services.AddComponent<FrameCollector>();
  if (!EmojiCollector::Instance) services.AddComponent<EmojiCollector>();
  AdsAssembly::EnsureAdsManager();
}

void BuildSplash() {
  EnsureRunServices();
  Animation(*GameObject::Create("Splash"));
}

}  // namespace scenes
