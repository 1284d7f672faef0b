#include "registries/forms/TfrmCadOpSaida.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/NextKeys.h"
#include "db/DataSet.h"
#include "db/forms/FieldBinder.h"
#include "registries/OperationRules.h"
#include "registries/RegistryQueries.h"
#include "ui/RegistryRecord.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TSearchQuery.h"
#include "ui_TfrmCadOpSaida.h"

#include <QCheckBox>
#include <QIntValidator>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>

namespace kv::registries {

namespace {

QString empresa()
{
    return configuracaoEmpresa().CECODEMP;
}

}  // namespace

TfrmCadOpSaida::TfrmCadOpSaida(QWidget* parent)
    : TKvRegistryForm(QStringLiteral("frmCadOpSaida"), parent),
      ui_(std::make_unique<Ui::TfrmCadOpSaidaPagina>()), links_(nullptr, this)
{
    ui_->setupUi(TaShPadrao);
    TaShPadrao->setObjectName(QStringLiteral("TaShPadrao"));
    setWindowTitle(QString::fromUtf8("Operações de Saída"));
    PaCoPadrao->setTabText(0, QString::fromUtf8("Cadastro - Operação de Saída"));

    QuOpSaida = criarQuOpSaida(this);
    links_ = OperationLinks(QuOpSaida, this);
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
    for (QLineEdit* e : {ui_->DBEdOD_SEQCARIMBO1, ui_->DBEdOD_SEQCARIMBO2})
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]?")), e));
    ui_->MaDR_REGISTRO->setInputMask(QStringLiteral("999.999;_"));

    using namespace operacoes;
    const QString nat = QString::fromUtf8("Natureza de Operação");
    links_.adicionar(QStringLiteral("NO_REGISTRO"), ui_->MaNO_REGISTRO, ui_->LbNO_REGISTRO,
                     ui_->SpNO_REGISTRO, natureza(), nat, QStringLiteral("TfrmCadNfop"));
    links_.adicionar(QStringLiteral("NO_REGISTRO1"), ui_->CFOP1, ui_->LbCFOP1, ui_->spbCFOP1, natureza(), nat,
                     QStringLiteral("TfrmCadNfop"));
    links_.adicionar(QStringLiteral("NO_REGISTRO2"), ui_->CFOP2, ui_->LbCFOP2, ui_->spbCFOP2, natureza(), nat,
                     QStringLiteral("TfrmCadNfop"));
    links_.adicionar(QStringLiteral("NO_REGISTRO3"), ui_->CFOP3, ui_->LbCFOP3, ui_->spbCFOP3, natureza(), nat,
                     QStringLiteral("TfrmCadNfop"));
    links_.adicionar(QStringLiteral("DE_REGISTRO"), ui_->MaDE_REGISTRO, ui_->LbDE_REGISTRO,
                     ui_->SpDE_REGISTRO, centroCusto(), QStringLiteral("Centro de Custo"),
                     QStringLiteral("TfrmCadDepartamentos"));
    links_.adicionar(QString(), ui_->DBEdRTC_CODIGO, ui_->LbRTC_CODIGO, ui_->SpRTC_CODIGO, icmsTributario(),
                     QString::fromUtf8("ICMS Tributário"), QString());
    links_.adicionar(QString(), ui_->DBEdRTI_CODIGO, ui_->LbRTI_CODIGO, ui_->SpRTI_CODIGO, ipiTributario(),
                     QString::fromUtf8("Tributação IPI"), QString());
    RegistryLink* rec = links_.adicionar(QStringLiteral("RE_REGISTRO"), ui_->MaDR_REGISTRO,
                                         ui_->LbDR_REGISTRO, ui_->SpDR_REGISTRO, receita(),
                                         QStringLiteral("Receitas"), QStringLiteral("TfrmCadReceitas"));
    rec->normalizar = &LinkLookup::codigoDuplo;
    tipo_ =
        links_.adicionar(QStringLiteral("TP_REGISTRO"), ui_->MaTP_REGISTRO, ui_->LbTP_REGISTRO,
                         ui_->SpTP_REGISTRO, tipo(), QStringLiteral("Tipos"), QStringLiteral("TfrmTipos"));
    tipo_->normalizar = &OperationRules::codigoTipo;
    tipo_->desconhecido = RegistryLink::Desconhecido::Mensagem;
    tipo_->mensagem = QString::fromUtf8("Tipo não encontrado.");
    conta_ = links_.adicionar(QStringLiteral("CT_REGISTRO"), ui_->EdConta, ui_->LbConta, ui_->SpConta,
                              conta(), QStringLiteral("Conta Corrente"), QStringLiteral("TfrmCadCCorrente"));
    conta_->desconhecido = RegistryLink::Desconhecido::Mensagem;
    conta_->mensagem = QString::fromUtf8("Conta não encontrada.");
    conta_->tipoMensagem = MessageKind::Warning;
    conta_->legendaMensagem = legenda();
    links_.adicionar(QStringLiteral("CR_REGISTRO"), ui_->DBEdCR_REGISTRO, ui_->LbCR_REGISTRO,
                     ui_->SpCR_REGISTRO, carimbo(), QStringLiteral("Carimbos"),
                     QStringLiteral("TfrmCadCarimbos"));
    links_.adicionar(QStringLiteral("CR_REGISTRO_2"), ui_->DBEdCR_REGISTRO_2, ui_->LbCR_REGISTRO_2,
                     ui_->SpCR_REGISTRO_2, carimbo(), QStringLiteral("Carimbos"),
                     QStringLiteral("TfrmCadCarimbos"));
    divisao_ =
        links_.adicionar(QStringLiteral("DV_REGISTRO"), ui_->mkeDivisao, ui_->LbDivisao, ui_->SpDivisao,
                         divisao(), QString::fromUtf8("Divisão"), QStringLiteral("TfrmCadEmpresa"));
    divisao_->desconhecido = RegistryLink::Desconhecido::MensagemELimpa;
    divisao_->mensagem = QString::fromUtf8("Código não encontrado!");
    links_.adicionar(QStringLiteral("EMT_REGISTRO"), ui_->DBEdEMT_REGISTRO, ui_->LbEMT_REGISTRO,
                     ui_->sbEMT_REGISTRO, tipoMovimento(), QString::fromUtf8("Tipo de Movimentação"),
                     QString());
    for (RegistryLink* l : links_.links())
        registrarPesquisaF2(l->edit(), [l] { l->pesquisar(); });

    connect(ui_->DBEdOD_CODIGO, &QLineEdit::editingFinished, this, &TfrmCadOpSaida::DBEdOD_CODIGOExit);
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
    connect(QuOpSaida, &db::DataSet::scrolled, this, &TfrmCadOpSaida::DaSoPadraoDataChange);

    setEmpresaRegistro(empresa());
    setChave(Chave::Texto, ui_->DBEdOD_CODIGO, QStringLiteral("OD_CODIGO"));
    setPrimeiroCampo(ui_->DBEdOD_DESCRICAO);
    setDataSet(QuOpSaida);
    setVerLog(QStringLiteral("OD_CODIGO"), QString::fromUtf8("Operação"));
    abrirVazio();
}

TfrmCadOpSaida::~TfrmCadOpSaida()
{
    // The base closes the data set after this part is gone: nothing of
    // this part may hear it.
    disconnect(QuOpSaida, nullptr, this, nullptr);
}

void TfrmCadOpSaida::LocalizarRegistro(const QVariant& chave)
{
    links_.limpar();
    TKvRegistryForm::LocalizarRegistro(chave);
}

void TfrmCadOpSaida::atualizarRotulos()
{
    if (!QuOpSaida->isEditing())
        DaSoPadraoDataChange();
}

void TfrmCadOpSaida::DaSoPadraoDataChange()
{
    if (QuOpSaida->isEditing())
        return;
    links_.mostrar();
    const bool temRegistro = QuOpSaida->isOpen() && !QuOpSaida->isEmpty();
    atualizando_ = true;
    ui_->ChIntegra->setChecked(temRegistro && QuOpSaida->value(QStringLiteral("OD_INTEGRA")).toString() ==
                                                  QLatin1String("S"));
    const QString naNota =
        temRegistro ? QuOpSaida->value(QStringLiteral("OD_INTEGRANANOTA")).toString() : QString();
    ui_->RbNaNota->setAutoExclusive(false);
    ui_->RbNoPedido->setAutoExclusive(false);
    ui_->RbNaNota->setChecked(naNota == QLatin1String("S"));
    ui_->RbNoPedido->setChecked(naNota == QLatin1String("N"));
    ui_->RbNaNota->setAutoExclusive(true);
    ui_->RbNoPedido->setAutoExclusive(true);
    ui_->RgIntegraNaNota->setVisible(ui_->ChIntegra->isChecked());
    atualizando_ = false;
}

void TfrmCadOpSaida::ChIntegraClick()
{
    ui_->RgIntegraNaNota->setVisible(ui_->ChIntegra->isChecked());
    if (atualizando_ || !QuOpSaida->isEditing())
        return;
    QuOpSaida->setValue(QStringLiteral("OD_INTEGRA"),
                        ui_->ChIntegra->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
    if (ui_->ChIntegra->isChecked() && !ui_->RbNaNota->isChecked() && !ui_->RbNoPedido->isChecked()) {
        ui_->RbNaNota->setChecked(true);
        QuOpSaida->setValue(QStringLiteral("OD_INTEGRANANOTA"), QStringLiteral("S"));
    }
}

void TfrmCadOpSaida::DBEdOD_CODIGOExit()
{
    if (!QuOpSaida->isEditing())
        return;
    const QString codigo = OperationRules::codigoOperacao(ui_->DBEdOD_CODIGO->text());
    ui_->DBEdOD_CODIGO->setText(codigo);
    QuOpSaida->setValue(QStringLiteral("OD_CODIGO"), codigo);
}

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
    int n = 1;
    try {
        n = ProximoCodigoEmpresa(QStringLiteral("OpSaida"), QStringLiteral("Od_Codigo"), empresa());
    } catch (const std::exception&) {
    }
    return OperationRules::codigoOperacao(QString::number(n));
}

void TfrmCadOpSaida::novoRegistro()
{
    links_.limpar();
    QVariant vendasFin;
    try {
        vendasFin = OperationRules::vendasFin(empresa());
    } catch (const std::exception&) {
    }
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
    ChIntegraClick();
    if (!inicio.naNota.isNull()) {
        QuOpSaida->setValue(QStringLiteral("OD_INTEGRANANOTA"), inicio.naNota);
        (inicio.naNota.toString() == QLatin1String("S") ? ui_->RbNaNota : ui_->RbNoPedido)->setChecked(true);
    }
}

bool TfrmCadOpSaida::validar()
{
    // A stamp sequence outside 0 to 5 would print stamps in an order no
    // invoice layout has: it is refused here, not only warned about.
    DBEdOD_CODIGOExit();
    return QuOpSaidaOD_SEQCARIMBO1Validate() && QuOpSaidaOD_SEQCARIMBO2Validate();
}

bool TfrmCadOpSaida::chaveLivre()
{
    Duplicidade teste;
    teste.tabela = QStringLiteral("OPSAIDA");
    teste.campo = QStringLiteral("OD_CODIGO");
    teste.valor = ui_->DBEdOD_CODIGO->text();
    teste.campoEmpresa = QStringLiteral("CECODEMP");
    teste.empresa = empresa();
    teste.legenda = QStringLiteral("KvMarlo");
    teste.tipo = MessageKind::Error;
    if (testarDuplicidade(teste))
        return true;
    // The next free code, as a plain number.
    try {
        ui_->DBEdOD_CODIGO->setText(QString::number(
            ProximoCodigoEmpresa(QStringLiteral("OpSaida"), QStringLiteral("Od_Codigo"), empresa())));
    } catch (const std::exception&) {
    }
    ui_->DBEdOD_CODIGO->setFocus();
    return false;
}

void TfrmCadOpSaida::antesDoPost(db::Transaction&)
{
    QuOpSaida->setValue(QStringLiteral("OD_INTEGRA"),
                        ui_->ChIntegra->isChecked() ? QStringLiteral("S") : QStringLiteral("N"));
    QuOpSaida->setValue(QStringLiteral("CECODEMP"), empresa());
}

QVariant TfrmCadOpSaida::pesquisar()
{
    ui::TSearchQuery p;
    p.Tabela = QStringLiteral("OpSaida");
    p.CampoChave = QStringLiteral("Od_Codigo");
    p.CampoRegistro = QStringLiteral("Od_Registro");
    p.Titulo = QString::fromUtf8("Operações de Saída");
    p.Empresa = empresa();
    QString codigo, registro;
    ui::executarPesquisa(p, codigo, registro);
    return ui::RegistryRecord::chaveInteira(registro);
}

}  // namespace kv::registries
