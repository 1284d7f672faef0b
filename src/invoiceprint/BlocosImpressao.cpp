#include "invoiceprint/BlocosImpressao.h"

#include "invoiceprint/EstadoImpressao.h"

namespace kv::invoiceprint {

namespace {

// No layout of a family is built yet: every number takes the blocks'
// default, which prints nothing.
class BlocosSemLayout : public BlocosFamilia {
public:
    void cabecalho(EstadoImpressao&) override {}
    void item(EstadoImpressao&) override {}
    void fimDaNota(EstadoImpressao&) override {}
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
    case Familia::Servico:
    case Familia::Consolidada:
        break;
    }
    return std::make_unique<BlocosSemLayout>();
}

}  // namespace kv::invoiceprint
