/*
 * Logs and collects the problems of data files, and narrows JSON numbers to float or int only once
 * they are known to be finite and within a limit.
 */
#include "templates/data_report.hpp"

#include <cmath>

#include "engine/core/log.hpp"

namespace scenes {

void DataReport::add(const std::string& where, const std::string& message) {
  game::DataProblem problem{file_, where, message};
  // The line is logged first because the push below moves the problem's strings away.
  engine::log::warning(problem.line());
  if (out_) out_->push_back(std::move(problem));
}

bool readNumber(const nlohmann::json& value, float& out, float limit) {
  if (!value.is_number()) return false;
  const double d = value.get<double>();
  if (!std::isfinite(d) || std::fabs(d) > double(limit)) return false;
  out = float(d);
  return true;
}

bool readWholeNumber(const nlohmann::json& value, int& out, int limit) {
  float f = 0;
  if (!readNumber(value, f, float(limit))) return false;
  // Rounds to the nearest, halves away from zero: 2.5 gives 3.
  out = int(std::lround(f));
  return true;
}

}  // namespace scenes
