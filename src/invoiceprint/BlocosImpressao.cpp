#include "invoiceprint/BlocosImpressao.h"

#include "invoiceprint/CabecalhoConsolidada.h"
#include "invoiceprint/CabecalhoMercantil.h"
#include "invoiceprint/CabecalhoServico.h"
#include "invoiceprint/CompletarCorpoMercantil.h"
#include "invoiceprint/EstadoImpressao.h"
#include "invoiceprint/ItemConsolidada.h"
#include "invoiceprint/ItemMercantil.h"
#include "invoiceprint/ItemServico.h"
#include "invoiceprint/RodapeConsolidada.h"
#include "invoiceprint/RodapeMercantil.h"
#include "invoiceprint/RodapeServico.h"
#include "invoiceprint/ServicosConsolidada.h"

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

// Service invoices: header, items, retentions, end of body and footer of
// every service layout.
class BlocosServico : public BlocosSemLayout {
public:
    void cabecalho(EstadoImpressao& e) override { CabecalhoServico(e); }
    void item(EstadoImpressao& e) override { ItemServico(e); }
    void fimDaNota(EstadoImpressao& e) override { FimDaNotaServico(e); }
};

// Combined invoices: goods lines in the body, the services in a block or
// area of their own after them.
class BlocosConsolidada : public BlocosSemLayout {
public:
    void inicioDaNota(EstadoImpressao& e) override
    {
        e.duplicatas = duplicatasDaNota(e);
        e.duplicataAtual = 0;
    }
    void cabecalho(EstadoImpressao& e) override { CabecalhoConsolidada(e); }
    void item(EstadoImpressao& e) override { ItemConsolidada(e); }
    void fimDaNota(EstadoImpressao& e) override
    {
        ServicosConsolidada(e);
        RodapeConsolidada(e);
    }
};

}  // namespace

std::unique_ptr<BlocosFamilia> blocosDaFamilia(Familia familia)
{
    switch (familia) {
    case Familia::Mercantil:
        return std::make_unique<BlocosMercantil>();
    case Familia::Servico:
        return std::make_unique<BlocosServico>();
    case Familia::Consolidada:
        return std::make_unique<BlocosConsolidada>();
    }
    return std::make_unique<BlocosSemLayout>();
}

}  // namespace kv::invoiceprint
