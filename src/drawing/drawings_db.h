// DrawingsDB: every drawing the bots can draw, grouped by the word it shows.
//
// Loads once when its scene starts, from the drawings file (resource "Draws/Drawings", read in the
// background and parsed in the frame it arrives) or from the authors' drawing assets (10 a frame).
// Readers wait for DrawingsLoaded. A load that fails keeps DrawingsLoaded false, logs an error and
// keeps its message in loadError() (naming the file and the place), so a waiting screen can say so
// and offer a way back instead of waiting for ever.
// The authoring operations (raw-file conversion, SaveJson) are not used by the game itself.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/drawings_table.h"
#include "drawing/user_draw.h"
#include "platform/core/component.h"

enum class DrawingsSource : int32_t { json = 0, users = 1 };

class DrawingsDB : public Component {
 public:
  static constexpr const char* kResource = "Draws/Drawings";
  static constexpr const char* kSavePath = "Assets/drwaingJson.json";
  static constexpr int kAssetsPerFrame = 10;

  static inline DrawingsDB* Instance = nullptr;

  // Scene values.
  DrawingsSource _source = DrawingsSource::json;
  std::vector<UserDraw> _userDraws;  // in a fixed order

  DrawingsTable& Drawings() { return _drawings; }
  const DrawingsTable& Drawings() const { return _drawings; }
  void SetDrawings(DrawingsTable table) { _drawings = std::move(table); }
  bool DrawingsLoaded = false;

  // Exact: case-sensitive, no trimming.
  bool DrawingExists(std::string_view word) const { return _drawings.Contains(word); }
  bool loadFailed() const { return _loadFailed; }
  const std::string& loadError() const { return _loadError; }

  void LoadDrawingsByJson();
  void LoadDrawingsSerializable();
  // Authoring: the raw drawings file at the same resource into the table; DrawingsLoaded unchanged.
  void ConvertRawDrawings();
  // Authoring: once loaded, writes the table to kSavePath (relative to the working directory).
  void SaveJson();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Routine LoadJsonRoutine();
  Routine LoadUsersRoutine();
  Routine ConvertRawRoutine();
  Routine SaveRoutine();
  void BeginLoad();
  void Fail(std::string message);

  DrawingsTable _drawings;
  bool _loadFailed = false;
  std::string _loadError;
};
