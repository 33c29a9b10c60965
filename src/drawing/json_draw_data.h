// JsonDrawData: one record of a raw drawings file, in the public Quick, Draw! dataset's layout.
#pragma once

#include <string>
#include <vector>

struct JsonDrawData {
  std::string key_id;
  // In the dataset's own case.
  std::string word;
  std::string countrycode;
  bool recognized = false;
  // Each stroke is [x values, y values] or [x values, y values, time values]; y points down.
  std::vector<std::vector<std::vector<float>>> drawing;
};
