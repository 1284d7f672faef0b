/*
 * Sets up the page for incoming operations on top of OperationForm: simple columns go through
 * FieldBinder, and codes that refer to other tables go through links that show a description
 * beside the code. The constructor creates the dataset, then binders, links and messages, and ends
 * with concluir. The overrides supply the key, the defaults of a new record and the company it
 * belongs to.
 */
#include "registries/forms/TfrmCadOpEntrada.h"

#include "db/DataSet.h"
#include "db/forms/FieldBinder.h"
#include "registries/OperationRules.h"
#include "registries/RegistryQueries.h"
#include "registries/forms/RegistryLink.h"
#include "ui_TfrmCadOpEntrada.h"

#include <QCheckBox>
#include <QRegularExpressionValidator>
#include <QTabWidget>

namespace kv::registries {

TfrmCadOpEntrada::TfrmCadOpEntrada(QWidget* parent)
    : OperationForm(QStringLiteral("frmCadOpEntrada"),
                    {QStringLiteral("OPENTRADA"), QStringLiteral("OE_CODIGO"), QStringLiteral("OpEntrada"),
                     QStringLiteral("Oe_Codigo"), QStringLiteral("PesquisaOperacaoEntrada"), QString()},
                    parent),
      ui_(std::make_unique<Ui::TfrmCadOpEntradaPagina>())
{
    ui_->setupUi(TaShPadrao);
    // Set after setupUi, which may give an unnamed page the name used in the designer file.
    TaShPadrao->setObjectName(QStringLiteral("TaShPadrao"));
    setWindowTitle(QString::fromUtf8("Operações de Entrada"));
    PaCoPadrao->setTabText(0, QString::fromUtf8("Cadastro - Operação de Entrada"));

    QuOpEntrada = criarQuOpEntrada(this);
    iniciar(QuOpEntrada);
    new db::FieldBinder(QuOpEntrada, QStringLiteral("OE_CODIGO"), ui_->DBEd_Cod);
    new db::FieldBinder(QuOpEntrada, QStringLiteral("OE_DESCRICAO"), ui_->DBEdOE_DESCRICAO);
    new db::FieldBinder(QuOpEntrada, QStringLiteral("OE_INTEGRA"), ui_->DBChIntegra);
    new db::FieldBinder(QuOpEntrada, QStringLiteral("OE_ALTERA_VALOR_COMPRA"), ui_->DBChAlteraValorCompra);
    // The pattern also matches empty text, so these codes can be left blank.
    for (QLineEdit* e : {ui_->mkeNatOp, ui_->CFOP2, ui_->mkeCentrCust, ui_->mkeTipo, ui_->EdConta,
                         ui_->mkeDivisao, ui_->DBEdEMT_REGISTRO})
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    // A 9 in the mask allows a digit without requiring one, so an untouched field still reads "."
    // and not "".
    ui_->mkeDespesa->setInputMask(QStringLiteral("999.999;_"));

    LinksComuns c;
    c.natureza[0] = {ui_->mkeNatOp, ui_->LbNatOp, ui_->SpNatOp};
    c.natureza[1] = {ui_->CFOP1, ui_->LbCFOP1, ui_->spbCFOP1};
    c.natureza[2] = {ui_->CFOP2, ui_->LbCFOP2, ui_->spbCFOP2};
    c.natureza[3] = {ui_->CFOP3, ui_->LbCFOP3, ui_->spbCFOP3};
    c.centroCusto = {ui_->mkeCentrCust, ui_->LbCentrCust, ui_->SpCentrCust};
    c.tipo = {ui_->mkeTipo, ui_->LbTipo, ui_->SpTipo};
    c.conta = {ui_->EdConta, ui_->LbConta, ui_->SpConta};
    c.divisao = {ui_->mkeDivisao, ui_->LbDivisao, ui_->SpDivisao};
    c.tipoMovimento = {ui_->DBEdEMT_REGISTRO, ui_->LbEMT_REGISTRO, ui_->sbEMT_REGISTRO};
    adicionarLinksComuns(c);
    // The type is looked up as typed; "Principal"'s internal nature, the cost
    // centre, the expense and the type say when a code is unknown.
    comMensagem(natureza(0), "Natureza de Operação inexistente.");
    comMensagem(centroCusto(), "Centro de Custo inexistente.");
    comMensagem(tipo(), "Tipo inexistente.");

    RegistryLink* despesa = links().adicionar(
        QStringLiteral("DS_REGISTRO"), ui_->mkeDespesa, ui_->LbDespesa, ui_->SpDespesa, operacoes::despesa(),
        operacoes::pesquisa(operacoes::despesa(), operacoes::pesquisaDespesa()));
    comMensagem(despesa, "Despesa inexistente.");
    // An empty mask ("." alone) stays empty and clears the expense silently.
    despesa->normalizar = [](const QString& t) {
        // The dot is removed from a copy, only to test for emptiness. "." becomes empty, while
        // "001.002" reaches codigoDuplo with its dot still in place.
        return QString(t).remove(QLatin1Char('.')).trimmed().isEmpty() ? QString()
                                                                       : LinkLookup::codigoDuplo(t);
    };

    concluir(ui_->DBEd_Cod, ui_->DBEdOE_DESCRICAO);
}

// Defined here because the header only declares the page class, and unique_ptr needs the full type
// to delete it.
TfrmCadOpEntrada::~TfrmCadOpEntrada() = default;

// The next number is asked for the current company, as operations belong to one company.
QVariant TfrmCadOpEntrada::proporChave()
{
    return OperationRules::proximoCodigoEntrada(empresa());
}

void TfrmCadOpEntrada::novoRegistro()
{
    // Removes the codes and descriptions of the record shown before. Both flags then start as "N",
    // so they hold a value even if the user never touches the boxes.
    links().limpar();
    QuOpEntrada->setValue(QStringLiteral("OE_ALTERA_VALOR_COMPRA"), QStringLiteral("N"));
    QuOpEntrada->setValue(QStringLiteral("OE_INTEGRA"), QStringLiteral("N"));
}

bool TfrmCadOpEntrada::validar()
{
    // Runs the same step as leaving the code field, for a save made while the focus is still in
    // it. Its outcome does not stop the save.
    codigoExit();
    return true;
}

void TfrmCadOpEntrada::antesDoPost(db::Transaction&)
{
    // The company is stamped only on a new record; an edited one keeps the company it has.
    if (QuOpEntrada->state() == db::DataSet::State::Insert)
        QuOpEntrada->setValue(QStringLiteral("CECODEMP"), empresa());
}

}  // namespace kv::registries
