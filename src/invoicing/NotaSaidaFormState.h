#pragma once

#include "platform/Decimal.h"

#include <QString>

namespace kv::invoicing {

// The invoice form's state that the data module's rules and the invoice
// routines read. The invoice form fills it as the user works; tests set it.
struct NotaSaidaFormState {
    // The invoice's party.
    QString ufParceiro;           // the party's state (UfParceiro)
    bool parceiroFornecedor = false;  // the party selector stands on "Fornecedores"
    QString contribuinteIcms;     // the client's CL_CONTRIBUINTEICMS ("NAO": not a taxpayer)
    // The operation.
    bool usoConsumo = false;        // use and consumption (UsoConsumo)
    bool operacaoAlterada = false;  // the operation changed and the items were rewritten (OperacaoAlterada)
    // The kind of invoice on screen.
    bool notaServico = false;  // NotaServico
    // The item page last touched: 0 goods, 1 services, 2 others (PaginaItem).
    int paginaItem = 0;
    // Rates kept by the item form and the invoice form.
    Decimal aliquotaInterna;      // AliquotaInterna of the item form
    Decimal aliquotaIcmsSimples;  // the Simples ICMS credit rate of the issue date
    // 'S' when the company has an NF-e certificate (Certificados_Nfe).
    bool certificado = false;
    // Set while a save runs (the saving mark).
    bool gravando = false;
    // The freight edit of the summary tab can be typed in.
    bool freteHabilitado = true;
    // The logged-in user's key, written into US_REGISTRO before a post.
    int usuario = 0;

    // Withholding of the invoice, worked out by DeterminarRetencoes.
    QString RetemIss = QStringLiteral("N");
    QString RetemInss = QStringLiteral("N");
    QString RetemIrrf = QStringLiteral("N");
    QString RetemPis = QStringLiteral("N");
    QString RetemCofins = QStringLiteral("N");
    Decimal AliquotaPisRetencao;
    Decimal AliquotaCofinsRetencao;
    // The company's minimum IRRF (CarregarMinimoIrrf).
    Decimal ValorMinimoIrrf;
};

}  // namespace kv::invoicing
