#pragma once

#include "invoiceprint/FamiliaImpressao.h"

#include <memory>

namespace kv::invoiceprint {

struct EstadoImpressao;

// The lines of one family of forms, chosen inside each block by the layout
// number; a number a block has no case for prints nothing there.
class BlocosFamilia {
public:
    virtual ~BlocosFamilia() = default;
    // Once the invoice's record is loaded, before its first header.
    virtual void inicioDaNota(EstadoImpressao&) {}
    // The top of every sheet.
    virtual void cabecalho(EstadoImpressao& e) = 0;
    // One item row (the run counts its first body line).
    virtual void item(EstadoImpressao& e) = 0;
    // After the invoice's last item: end of body and footer.
    virtual void fimDaNota(EstadoImpressao& e) = 0;
};

std::unique_ptr<BlocosFamilia> blocosDaFamilia(Familia familia);

}  // namespace kv::invoiceprint
