#pragma once

namespace toolkit {

// Each program ships with one edition of the toolkit, whose French messages differ slightly.
enum class Edition { Five, Four };

}  // namespace toolkit
