#include "invoiceprint/BlocosImpressao.h"

#include "invoiceprint/CabecalhoMercantil.h"
#include "invoiceprint/CompletarCorpoMercantil.h"
#include "invoiceprint/ItemMercantil.h"
#include "invoiceprint/RodapeMercantil.h"
#include "invoiceprint/EstadoImpressao.h"

namespace kv::invoiceprint {

namespace {

// A family whose layouts are not built yet: every number takes the
// blocks' default, which prints nothing.
class BlocosSemLayout : public BlocosFamilia {
public:
    void cabecalho(EstadoImpressao&) override {}
    void item(EstadoImpressao&) override {}
    void fimDaNota(EstadoImpressao&) override {}
};

// Goods invoices: header, items, end of body and footer of every goods layout.
class BlocosMercantil : public BlocosSemLayout {
public:
    void cabecalho(EstadoImpressao& e) override { CabecalhoMercantil(e); }
    void item(EstadoImpressao& e) override { ItemMercantil(e); }
    void fimDaNota(EstadoImpressao& e) override
    {
        CompletarCorpoMercantil(e);
        RodapeMercantil(e);
    }
};

}  // namespace

void BlocosFamilia::rodapeContinuacao(EstadoImpressao& e)
{
    ++e.FolhaAtual;
}

std::unique_ptr<BlocosFamilia> blocosDaFamilia(Familia familia)
{
    switch (familia) {
    case Familia::Mercantil:
        return std::make_unique<BlocosMercantil>();
    case Familia::Servico:
    case Familia::Consolidada:
        break;
    }
    return std::make_unique<BlocosSemLayout>();
}

}  // namespace kv::invoiceprint
