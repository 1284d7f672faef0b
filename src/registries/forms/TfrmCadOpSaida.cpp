/*
 * Sets up the page for outgoing operations on top of OperationForm. Most columns go through
 * binders and links, but the integration box and its two radio buttons are moved by hand:
 * mostrarOutros loads them from QuOpSaida, and ChIntegraClick and the radio handlers write them
 * back. The atualizando_ flag marks changes made by code, so that loading a record does not write
 * to it. Before a save, validar checks both stamp sequences and antesDoPost fills in the
 * integration flag and the company.
 */
#include "registries/forms/TfrmCadOpSaida.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/NextKeys.h"
#include "db/DataSet.h"
#include "db/forms/FieldBinder.h"
#include "registries/OperationRules.h"
#include "registries/RegistriesGrids.h"
#include "registries/RegistryQueries.h"
#include "ui_TfrmCadOpSaida.h"

#include <QCheckBox>
#include <QIntValidator>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>

namespace kv::registries {

TfrmCadOpSaida::TfrmCadOpSaida(QWidget* parent)
    : OperationForm(QStringLiteral("frmCadOpSaida"),
                    {QStringLiteral("OPSAIDA"), QStringLiteral("OD_CODIGO"), QStringLiteral("OpSaida"),
                     QStringLiteral("Od_Codigo"), QStringLiteral("PesquisaOperacaoMercantil"),
                     QStringLiteral("KvMarlo")},
                    parent),
      ui_(std::make_unique<Ui::TfrmCadOpSaidaPagina>())
{
    ui_->setupUi(TaShPadrao);
    TaShPadrao->setObjectName(QStringLiteral("TaShPadrao"));
    setWindowTitle(QString::fromUtf8("Operações de Saída"));
    PaCoPadrao->setTabText(0, QString::fromUtf8("Cadastro - Operação de Saída"));

    QuOpSaida = criarQuOpSaida(this);
    iniciar(QuOpSaida);
    new db::FieldBinder(QuOpSaida, QStringLiteral("OD_CODIGO"), ui_->DBEdOD_CODIGO);
    new db::FieldBinder(QuOpSaida, QStringLiteral("OD_DESCRICAO"), ui_->DBEdOD_DESCRICAO);
    new db::FieldBinder(QuOpSaida, QStringLiteral("RTC_CODIGO"), ui_->DBEdRTC_CODIGO);
    new db::FieldBinder(QuOpSaida, QStringLiteral("RTI_CODIGO"), ui_->DBEdRTI_CODIGO);
    new db::FieldBinder(QuOpSaida, QStringLiteral("OE_ALTERA_VALOR_COMPRA"), ui_->DBChAlteraValorCompra);
    new db::FieldBinder(QuOpSaida, QStringLiteral("OD_SEQCARIMBO1"), ui_->DBEdOD_SEQCARIMBO1);
    new db::FieldBinder(QuOpSaida, QStringLiteral("OD_SEQCARIMBO2"), ui_->DBEdOD_SEQCARIMBO2);
    for (QLineEdit* e : {ui_->DBEdCR_REGISTRO, ui_->DBEdCR_REGISTRO_2, ui_->mkeDivisao, ui_->DBEdEMT_REGISTRO,
                         ui_->MaTP_REGISTRO, ui_->EdConta})
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    // Limits typing to one digit with an optional minus sign. A 7 can still be typed, so the range
    // is left to validarSequencia.
    for (QLineEdit* e : {ui_->DBEdOD_SEQCARIMBO1, ui_->DBEdOD_SEQCARIMBO2})
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]?")), e));
    ui_->MaDR_REGISTRO->setInputMask(QStringLiteral("999.999;_"));

    LinksComuns c;
    c.natureza[0] = {ui_->MaNO_REGISTRO, ui_->LbNO_REGISTRO, ui_->SpNO_REGISTRO};
    c.natureza[1] = {ui_->CFOP1, ui_->LbCFOP1, ui_->spbCFOP1};
    c.natureza[2] = {ui_->CFOP2, ui_->LbCFOP2, ui_->spbCFOP2};
    c.natureza[3] = {ui_->CFOP3, ui_->LbCFOP3, ui_->spbCFOP3};
    c.centroCusto = {ui_->MaDE_REGISTRO, ui_->LbDE_REGISTRO, ui_->SpDE_REGISTRO};
    c.tipo = {ui_->MaTP_REGISTRO, ui_->LbTP_REGISTRO, ui_->SpTP_REGISTRO};
    c.conta = {ui_->EdConta, ui_->LbConta, ui_->SpConta};
    c.divisao = {ui_->mkeDivisao, ui_->LbDivisao, ui_->SpDivisao};
    c.tipoMovimento = {ui_->DBEdEMT_REGISTRO, ui_->LbEMT_REGISTRO, ui_->sbEMT_REGISTRO};
    c.empresaTipo = empresa();
    adicionarLinksComuns(c);
    // The type is typed without its zeros and shown padded ("12" is "0012").
    tipo()->normalizar = &OperationRules::codigoTipo;
    tipo()->desconhecido = RegistryLink::Desconhecido::Mensagem;
    tipo()->mensagem = QString::fromUtf8("Tipo não encontrado.");

    using namespace operacoes;
    // RTC_CODIGO and RTI_CODIGO already have a FieldBinder above, so these two links are given no
    // column name, unlike the ones that follow.
    links().adicionar(QString(), ui_->DBEdRTC_CODIGO, ui_->LbRTC_CODIGO, ui_->SpRTC_CODIGO, icmsTributario(),
                      pesquisa(icmsTributario(), QString::fromUtf8("ICMS Tributário"), QString(),
                               grids::kIcmsTributario.number));
    links().adicionar(QString(), ui_->DBEdRTI_CODIGO, ui_->LbRTI_CODIGO, ui_->SpRTI_CODIGO, ipiTributario(),
                      pesquisa(ipiTributario(), QString::fromUtf8("Tributação IPI"), QString(),
                               grids::kTributacaoIpi.number));
    RegistryLink* rec =
        links().adicionar(QStringLiteral("RE_REGISTRO"), ui_->MaDR_REGISTRO, ui_->LbDR_REGISTRO,
                          ui_->SpDR_REGISTRO, receita(), pesquisa(receita(), pesquisaReceita()));
    rec->normalizar = &LinkLookup::codigoDuplo;
    links().adicionar(QStringLiteral("CR_REGISTRO"), ui_->DBEdCR_REGISTRO, ui_->LbCR_REGISTRO,
                      ui_->SpCR_REGISTRO, carimbo(), pesquisa(carimbo(), pesquisaCarimbo()));
    links().adicionar(QStringLiteral("CR_REGISTRO_2"), ui_->DBEdCR_REGISTRO_2, ui_->LbCR_REGISTRO_2,
                      ui_->SpCR_REGISTRO_2, carimbo(), pesquisa(carimbo(), pesquisaCarimbo()));

    // toggled also fires when code changes the box, which is why ChIntegraClick checks
    // atualizando_. The radio buttons use clicked, which setChecked does not emit, so their
    // handlers write only on a user's choice.
    connect(ui_->ChIntegra, &QCheckBox::toggled, this, &TfrmCadOpSaida::ChIntegraClick);
    connect(ui_->RbNaNota, &QRadioButton::clicked, this, [this] {
        if (QuOpSaida->isEditing())
            QuOpSaida->setValue(QStringLiteral("OD_INTEGRANANOTA"), QStringLiteral("S"));
    });
    connect(ui_->RbNoPedido, &QRadioButton::clicked, this, [this] {
        if (QuOpSaida->isEditing())
            QuOpSaida->setValue(QStringLiteral("OD_INTEGRANANOTA"), QStringLiteral("N"));
    });
    connect(ui_->DBEdOD_SEQCARIMBO1, &QLineEdit::editingFinished, this,
            &TfrmCadOpSaida::QuOpSaidaOD_SEQCARIMBO1Validate);
    connect(ui_->DBEdOD_SEQCARIMBO2, &QLineEdit::editingFinished, this,
            &TfrmCadOpSaida::QuOpSaidaOD_SEQCARIMBO2Validate);

    concluir(ui_->DBEdOD_CODIGO, ui_->DBEdOD_DESCRICAO);
}

TfrmCadOpSaida::~TfrmCadOpSaida() = default;

void TfrmCadOpSaida::mostrarOutros()
{
    const bool temRegistro = QuOpSaida->isOpen() && !QuOpSaida->isEmpty();
    // Set before the box changes, because setChecked can call ChIntegraClick at once and that
    // would write to a record that is only being shown.
    atualizando_ = true;
    ui_->ChIntegra->setChecked(temRegistro && QuOpSaida->value(QStringLiteral("OD_INTEGRA")).toString() ==
                                                  QLatin1String("S"));
    const QString naNota =
        temRegistro ? QuOpSaida->value(QStringLiteral("OD_INTEGRANANOTA")).toString() : QString();
    // An auto-exclusive radio button cannot be unchecked while it is the chosen one. With
    // exclusion off, a record whose column is neither "S" nor "N" can show both buttons empty
    // instead of the previous record's choice.
    ui_->RbNaNota->setAutoExclusive(false);
    ui_->RbNoPedido->setAutoExclusive(false);
    ui_->RbNaNota->setChecked(naNota == QLatin1String("S"));
    ui_->RbNoPedido->setChecked(naNota == QLatin1String("N"));
    ui_->RbNaNota->setAutoExclusive(true);
    ui_->RbNoPedido->setAutoExclusive(true);
    // toggled is not emitted when the box keeps its state, so the visibility is set here as well.
    ui_->RgIntegraNaNota->setVisible(ui_->ChIntegra->isChecked());
    atualizando_ = false;
}

// The group's visibility follows the box in every case, but the record is written only for a
// user's change during editing.
void TfrmCadOpSaida::ChIntegraClick()
{
    ui_->RgIntegraNaNota->setVisible(ui_->ChIntegra->isChecked());
    if (atualizando_ || !QuOpSaida->isEditing())
        return;
    QuOpSaida->setValue(QStringLiteral("OD_INTEGRA"),
                        ui_->ChIntegra->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
    // Ticking the box with neither button chosen picks "S". The column is set by hand because
    // setChecked does not trigger the clicked handler.
    if (ui_->ChIntegra->isChecked() && !ui_->RbNaNota->isChecked() && !ui_->RbNoPedido->isChecked()) {
        ui_->RbNaNota->setChecked(true);
        QuOpSaida->setValue(QStringLiteral("OD_INTEGRANANOTA"), QStringLiteral("S"));
    }
}

// Passes without a check while browsing. It tests the value in the dataset, not the text of the
// edit, so the binder must have stored the typed digit first. A refused value brings the focus
// back to its field.
bool TfrmCadOpSaida::validarSequencia(const char* campo, QLineEdit* edit)
{
    if (!QuOpSaida->isEditing() ||
        OperationRules::sequenciaCarimboValida(QuOpSaida->value(QString::fromLatin1(campo))))
        return true;
    MessageService::error(legenda(), QStringLiteral("Valor inválido. Informe um numero de 1 a 5"));
    edit->setFocus();
    return false;
}

bool TfrmCadOpSaida::QuOpSaidaOD_SEQCARIMBO1Validate()
{
    return validarSequencia("OD_SEQCARIMBO1", ui_->DBEdOD_SEQCARIMBO1);
}

bool TfrmCadOpSaida::QuOpSaidaOD_SEQCARIMBO2Validate()
{
    return validarSequencia("OD_SEQCARIMBO2", ui_->DBEdOD_SEQCARIMBO2);
}

QVariant TfrmCadOpSaida::proporChave()
{
    // Stays 1 if the next code cannot be read, so the form still proposes a code, in the format
    // codigoOperacao gives it.
    int n = 1;
    try {
        n = ProximoCodigoEmpresa(QStringLiteral("OpSaida"), QStringLiteral("Od_Codigo"), empresa());
    } catch (const std::exception&) {
    }
    return OperationRules::codigoOperacao(QString::number(n));
}

void TfrmCadOpSaida::novoRegistro()
{
    links().limpar();
    // Stays an invalid QVariant if the setting cannot be read, and integracaoInicial then decides
    // without it.
    QVariant vendasFin;
    try {
        vendasFin = OperationRules::vendasFin(empresa());
    } catch (const std::exception&) {
    }
    // Takes the box as the previously shown record left it, so this must run before the box is
    // changed below.
    const OperationRules::Integracao inicio =
        OperationRules::integracaoInicial(vendasFin, ui_->ChIntegra->isChecked());
    atualizando_ = true;
    ui_->RbNaNota->setAutoExclusive(false);
    ui_->RbNoPedido->setAutoExclusive(false);
    ui_->RbNaNota->setChecked(false);
    ui_->RbNoPedido->setChecked(false);
    ui_->RbNaNota->setAutoExclusive(true);
    ui_->RbNoPedido->setAutoExclusive(true);
    ui_->ChIntegra->setChecked(inicio.integra);
    atualizando_ = false;
    // Called directly because the signal was held back by atualizando_, or never came if the box
    // kept its state. This call writes OD_INTEGRA to the new record and, if the box is ticked,
    // picks "S".
    ChIntegraClick();
    // Comes after ChIntegraClick so that a given start value wins. With integra true and naNota
    // "N", the call above first writes "S", then this step stores "N" and checks RbNoPedido.
    if (!inicio.naNota.isNull()) {
        QuOpSaida->setValue(QStringLiteral("OD_INTEGRANANOTA"), inicio.naNota);
        (inicio.naNota.toString() == QLatin1String("S") ? ui_->RbNaNota : ui_->RbNoPedido)->setChecked(true);
    }
}

bool TfrmCadOpSaida::validar()
{
    // A stamp sequence outside 0 to 5 would print stamps in an order no
    // invoice layout has: it is refused here, not only warned about.
    codigoExit();
    // The second sequence is tested only if the first passes, so the user sees one message at a
    // time and the focus goes to the first wrong field.
    return QuOpSaidaOD_SEQCARIMBO1Validate() && QuOpSaidaOD_SEQCARIMBO2Validate();
}

void TfrmCadOpSaida::antesDoPost(db::Transaction&)
{
    // Written from the box on each save, so a record whose flag was null gets "S" or "N". The
    // company is also set each time, not only on insert.
    QuOpSaida->setValue(QStringLiteral("OD_INTEGRA"),
                        ui_->ChIntegra->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
    QuOpSaida->setValue(QStringLiteral("CECODEMP"), empresa());
}

}  // namespace kv::registries
