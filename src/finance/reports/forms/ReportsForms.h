#pragma once

namespace kv::finance::reports {

// Registers the financial reports' windows by class name.
void installReportsForms();

}  // namespace kv::finance::reports
