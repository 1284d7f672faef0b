#pragma once

#include "invoicing/CabecalhoTela.h"
#include "platform/Decimal.h"

#include <QHash>
#include <QList>
#include <QString>

#include <array>

namespace kv::invoicing {

// The instalment data of the invoice's payment form, read by the titles step
// of the save.
struct DadosFormaPagto {
    int Parcelas = 0;
    int IntervaloDias = 0;
    int TotalDias = 0;
    QString Inicio;
    QString DesSabado;
    QString DesDomingo;
    QString DesFeriado;
};

// One fiscal-printer coupon an invoice replaces (a row of the coupon grid).
struct CupomReferenciado {
    int ITEM = 0;
    QString CUPOM;   // up to 6 digits
    QString ECF;     // up to 3 digits
    QString MODELO;  // 2 characters ("2D")
};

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

    // The party, as its load left it.
    QString StatusCliente;           // CL_STATUS ('I' inactive, 'B' blocked)
    QString CnpjParceiro;            // CL_CNPJ or FO_CNPJ
    int MunicipioCliente = 0;        // the client's MU_CODIGOMUNICIPIO
    QString CodigoParceiroDigitado;  // the party code as the edit was last left
    DadosFormaPagto dadosFormaPagto;

    // The operation and its nature, as the operation's load left them.
    bool OperacaoIntegra = false;       // the operation integrates with finance
    QString IntegraFinanceiro;          // OD_INTEGRA of the outgoing operation
    QString IntegraFinanceiroTitulos;   // its copy for the titles step
    QString CstIcmsOperacao;            // the operation's ICMS situation
    QString CstIpiOperacao;             // the operation's IPI situation
    QString TipoCstOperacao;            // RTC_TIPO of CstIcmsOperacao
    std::array<QString, 4> NaturezasOperacao;  // NO_REGISTRO .. NO_REGISTRO3 of the operation
    int RegistroNaturezaOperacao = 0;   // NO_REGISTRO of the operation
    QString CodigoNaturezaOperacao;     // NO_CODIGO of that nature
    int TipoMovimentoEstoque = 0;       // EMT_REGISTRO of the operation, then of the nature
    bool MovimentaEstoque = false;      // the stock operation's code is 100 to 199
    QString TipoTituloOperacao;         // TP_CODIGO of the operation's title type
    QString ContaOperacao;              // CT_CODIGO of the operation's account
    // The last checked nature's ICMS and IPI situations.
    QString CstIcmsNaturezaNota;
    QString CstIpiNaturezaNota;

    // The kind of invoice (with notaServico above) and its numbering.
    bool notaMercantil = false;    // NotaMercantil
    bool notaConsolidada = false;  // NotaConsolidada
    bool NotaOutra = false;        // the series in use is neither of goods nor of services
    int NumeroProposto = 0;        // the number last proposed
    QString SerieUltimaNota;       // the series that proposal was based on

    // The body-line budget of the configuration (CO_NFSAIDAITENS and its switch).
    int TotalLinhasCorpo = 20;
    bool LimitarLinhasCorpo = true;
    // 1 once a sales order was filled into the invoice.
    int PedidoCarregado = 0;
    // The position (from 1) of the next order item still to be invoiced,
    // carried over the invoices of one split order.
    int ProximoItemPedido = 1;
    // A split order whose save of one invoice failed: the invoice stays on
    // screen and, once the user saves it, the split goes on from `parte`.
    struct DivisaoPedido {
        int registro = 0;  // PV_REGISTRO of the order; 0: no split stopped
        QString numeroDigitado;
        int parte = 0;   // the next invoice of the split to be filled
        int partes = 0;  // how many invoices the order takes
    } divisaoInterrompida;
    // The body lines left for items once stamps and discounts took theirs,
    // and what took them (worked out again for each invoice).
    int LinhasLivres = 20;
    int LinhasCarimbos = 0;
    int LinhasDesconto = 0;
    int LinhaSeparadora = 0;
    // The stamps the form offers (CO_NFSAIDACARIMBOS, 2 without configuration).
    int QtdCarimbos = 2;
    // The print layout of goods invoices ("1" without configuration; empty
    // when the configured code is not a number).
    QString LayoutNota = QStringLiteral("1");
    // Freight and insurance are typed per item.
    bool FreteNoItem = false;
    // The company's NF-e certificate text in the three 199-character pieces
    // the certificate edits show (or the company's three certificate texts).
    std::array<QString, 3> Certificados;
    // The logged-in user may change an invoice whose NF-e is linked.
    bool PodeAlterarNFe = false;
    // 1 from "Editar" on (also when its guards refuse), 0 after "Incluir".
    int EmEdicao = 0;
    // The save was asked for by the "Gravar" button.
    bool GravouPeloBotao = false;
    // The form serves the import-process portfolio / fills an import invoice.
    bool OrigemImportacao = false;
    bool ItensImportacao = false;

    // The header's edits and labels as the header's rules leave them.
    CabecalhoTela tela;

    // The item form's side: the item operation of the grids' last button
    // (0 add, 1 change, 2 delete), the invoice's CFOP edit as the header
    // left it (empty: the code of the header's nature) and whether items
    // carry their own freight ('S').
    int ModoItem = 0;
    QString CfopNota;
    QString FreteItem = QStringLiteral("S");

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

    // The total and payment form the invoice's titles were last made from:
    // an unchanged invoice saved again keeps its titles.
    Decimal TotalTitulado;
    int FormaPagtoTitulada = 0;
    // The payment form key (FO_REGISTRO) last put into the invoice, for the
    // titles check of the save.
    int FormaPagtoTitulos = 0;

    // The register lines of the stamp last looked up in each slot (1 to 5),
    // and how stamps take body lines (CO_NFSAIDACARIMBOS: 1 stamp 1 two
    // register lines a body line, 2 or 3 stamps 1 and 2 side by side).
    std::array<std::array<QString, 5>, 5> LinhasCarimbo;
    int ModoCarimbos = 2;
    // The next delivery address added to the additional data is the first
    // of this invoice (it carries the heading).
    bool PrimeiroEnderecoEntrega = true;
    // The referenced state shown beside the reference fields: the client's
    // state, or the state part of a return's access key.
    QString UfReferencia;
    // The editable copy of the invoice's referenced coupons
    // (NF_CUPOM_REFERENCIADO_MEMO), loaded when an invoice is shown and
    // written back by the save.
    QList<CupomReferenciado> cdsRefCupom;
    // MemSaldoEstoque: the stock balance read for each product (PR_REGISTRO)
    // while the invoice is open, for the panel under the goods grid.
    QHash<int, double> MemSaldoEstoque;
};

}  // namespace kv::invoicing
