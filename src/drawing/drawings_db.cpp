/*
 * Fills one drawings table from the scene's assets or from the drawings file, and can also convert
 * raw text into it or save it. Start picks the loader by _source. Loading, converting and saving
 * run as coroutines over several frames and share _drawings, DrawingsLoaded and the error fields.
 * The two loaders raise DrawingsLoaded once a full table is in place, while _loadFailed and
 * _loadError describe the latest load or conversion.
 */
#include "drawing/drawings_db.h"

#include <filesystem>
#include <string>
#include <utility>

#include "drawing/drawings_file.h"
#include "drawing/raw_conversion.h"
#include "drawing/stroke_string.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/utf8.h"
#include "platform/storage/resources.h"

void DrawingsDB::Awake() {
  if (Instance && Instance != this) {
    GameObject::Destroy(this);
    return;
  }
  Instance = this;
}

void DrawingsDB::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void DrawingsDB::Start() {
  // A duplicate turned away in Awake must not start a load of its own.
  if (Instance != this) return;
  switch (_source) {
    case DrawingsSource::users:
      LoadDrawingsSerializable();
      break;
    case DrawingsSource::json:
      LoadDrawingsByJson();
      break;
  }
}

void DrawingsDB::LoadDrawingsByJson() { StartCoroutine(LoadJsonRoutine()); }
void DrawingsDB::LoadDrawingsSerializable() { StartCoroutine(LoadUsersRoutine()); }
void DrawingsDB::ConvertRawDrawings() { StartCoroutine(ConvertRawRoutine()); }
void DrawingsDB::SaveJson() { StartCoroutine(SaveRoutine()); }

void DrawingsDB::BeginLoad() {
  _loadFailed = false;
  _loadError.clear();
}

// Records and logs the failure but does not end the routine, so each caller follows it with
// co_return.
void DrawingsDB::Fail(std::string message) {
  _loadFailed = true;
  _loadError = std::move(message);
  Log::Error("Drawings: " + _loadError);
}

// DrawingsLoaded is not lowered here: a table that is there stays readable until the new one is.
Routine DrawingsDB::LoadJsonRoutine() {
  BeginLoad();
  std::shared_ptr<ResourceRequest> request = Resources::LoadTextAsync(kResource);
  while (!request->isDone()) co_await NextFrame();
  if (!request->ok()) {
    Fail(request->error());
    co_return;
  }
  const std::string source = request->result().path.empty() ? kResource : request->result().path;
  ReadResult<DrawingsTable> table = DrawingsFile::Parse(request->text(), source);
  if (!table) {
    Fail(table.error());
    co_return;
  }
  // A table with no words would leave the word choice looking for a drawable word for ever.
  if (table->empty()) {
    Fail(source + ": the drawings file holds no words");
    co_return;
  }
  // The table goes in before the flag, with no frame between them, so code that waits for
  // DrawingsLoaded finds the new table.
  _drawings = std::move(*table);
  DrawingsLoaded = true;
}

Routine DrawingsDB::LoadUsersRoutine() {
  BeginLoad();
  // Unlike the file load, this one appends to _drawings over many frames, so the flag goes down
  // first; otherwise a half-filled table would pass for a ready one.
  DrawingsLoaded = false;
  _drawings = DrawingsTable();
  int readThisFrame = 0;
  for (size_t i = 0; i < _userDraws.size(); ++i) {
    const UserDraw& asset = _userDraws[i];
    const std::string place = "drawing asset " + std::to_string(i) + " (\"" + asset._word + "\")";
    ReadResult<std::vector<StrokeData>> strokes =
        StrokeString::Read(asset._strokeDataString, place);
    if (!strokes) {
      // One malformed asset ends the whole load, with the flag still down.
      Fail(strokes.error());
      co_return;
    }
    DrawData drawing;
    drawing.drawing = std::move(*strokes);
    // Assets written "cat" and "Cat" both go under the key "CAT"; the word inside the DrawData
    // itself stays empty.
    _drawings.Append(Utf8::Upper(asset._word), std::move(drawing));
    if (++readThisFrame == kAssetsPerFrame) {
      co_await NextFrame();
      readThisFrame = 0;
    }
  }
  if (_drawings.empty()) {
    Fail("the scene gives no drawing assets");
    co_return;
  }
  DrawingsLoaded = true;
}

Routine DrawingsDB::ConvertRawRoutine() {
  BeginLoad();
  std::shared_ptr<ResourceRequest> request = Resources::LoadTextAsync(kResource);
  while (!request->isDone()) co_await NextFrame();
  if (!request->ok()) {
    Fail(request->error());
    co_return;
  }
  const std::string source = request->result().path.empty() ? kResource : request->result().path;
  RawConversion conversion;
  ReadResult<RawDrawingsReader::Report> report = conversion.AddText(request->text(), source);
  if (!report) {
    Fail(report.error());
    co_return;
  }
  // Skipped entries do not fail the conversion.
  for (const std::string& skipped : report->skipped) Log::Warning("Drawings: " + skipped);
  _drawings = conversion.TakeTable();
  Log::Info("Drawings: converted " + std::to_string(conversion.kept()) + " drawings of " +
            std::to_string(_drawings.size()) + " words from " + source);
}

Routine DrawingsDB::SaveRoutine() {
  // A save asked for while the assets are still loading waits here, so it writes the finished
  // table.
  co_await WaitUntil([this] { return DrawingsLoaded; });
  const std::filesystem::path path = kSavePath;
  std::error_code ec;
  // The error_code form does not throw on a filesystem error; success is judged by the result of
  // Save.
  std::filesystem::create_directories(path.parent_path(), ec);
  ReadResult<bool> saved = DrawingsFile::Save(_drawings, path.string());
  if (!saved) {
    Log::Error("Drawings: " + saved.error());
  } else {
    Log::Info("Drawings: saved " + std::to_string(_drawings.size()) + " words to " + path.string());
  }
}
