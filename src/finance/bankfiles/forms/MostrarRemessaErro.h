#pragma once

namespace kv::finance::bankfiles {

class RemessaErro;

// Shows a stopped run's message in its kind of box (warning, error, or the
// plain box), captioned with the module's name.
void MostrarRemessaErro(const RemessaErro& erro);

}  // namespace kv::finance::bankfiles
