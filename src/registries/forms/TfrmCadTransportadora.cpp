/*
 * Lets the user browse and edit carriers, each located by its integer code TR_CODIGO, through the
 * query QuTransp, whose fields are bound to the edits of the page. The base form drives the flow
 * and calls in here for a proposed code, the checks before a save, the duplicate test and the
 * search. Leaving the CNPJ edit checks the number and writes it, and validar repeats that step
 * before a save. The two radio buttons are not stored: they follow the documents of the row and
 * decide which document edit is enabled.
 */
#include "registries/forms/TfrmCadTransportadora.h"
#include "registries/forms/PartyEdits.h"

#include "common/ConfiguracaoGlobal.h"
#include "common/DocumentNumbers.h"
#include "common/Formatting.h"
#include "common/NextKeys.h"
#include "db/DataSet.h"
#include "db/Statement.h"
#include "db/forms/FieldBinder.h"
#include "registries/CarrierRules.h"
#include "registries/RegistryQueries.h"
#include "registries/StateRegistrationValidator.h"
#include "ui/RegistryRecord.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/UpperCaseEdit.h"
#include "ui_TfrmCadTransportadora.h"

#include <QIntValidator>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTimer>

#include <exception>

namespace kv::registries {

namespace {
// Fifteen digit places, in groups of 3, 3, 3, 4 and 2, as many as the typing mask set in the
// constructor has, so the same digits fit both.
const char* const kMascaraCnpj = "999\\.999\\.999\\/9999\\-99;0;_";
}

// The order matters: ligar reads QuTransp when it is called, so the query must exist before the
// binders, and the base gets the key, first field and data set before abrirVazio.
TfrmCadTransportadora::TfrmCadTransportadora(QWidget* parent)
    : TKvRegistryForm(QStringLiteral("frmCadTransportadora"), parent),
      ui_(std::make_unique<Ui::TfrmCadTransportadoraPagina>())
{
    ui_->setupUi(TaShPadrao);
    TaShPadrao->setObjectName(QStringLiteral("TaShPadrao"));
    setWindowTitle(QStringLiteral("Transportadora"));
    PaCoPadrao->setTabText(0, QStringLiteral("Transportadora"));
    ui_->DBEdCodigo->setValidator(new QIntValidator(0, 999999999, ui_->DBEdCodigo));
    const QStringList ufs = siglasEstados();
    for (QComboBox* c : {ui_->DBCoBoEstado, ui_->DBCoBoPlacaUF}) {
        c->setEditable(true);
        c->addItems(ufs);
    }
    for (QLineEdit* e : {ui_->DBEdNome, ui_->DBEdEndereco, ui_->DBEdNumero, ui_->DBEdComplemento,
                         ui_->DBEdBairro, ui_->DBEdCidade, ui_->DBEdPlacaMunicipio, ui_->DBEdPlaca})
        ui::setUpperCase(e);

    QuTransp = criarQuTransp(this);
    // The documents, postal code and phone show punctuated; the CNPJ is
    // typed as bare digits.
    QuTransp->setEditMask(QStringLiteral("TR_CNPJ"), QString::fromLatin1(kMascaraCnpj));
    QuTransp->setEditMask(QStringLiteral("TR_CPF"), QStringLiteral("999\\.999\\.999\\-99;0;_"));
    QuTransp->setEditMask(QStringLiteral("TR_CEP"), QStringLiteral("99999\\-999;0;_"));
    QuTransp->setEditMask(QStringLiteral("TR_FONE"), QStringLiteral("!\\(9999\\)9999-9999;0;_"));
    auto ligar = [this](const char* campo, auto* w) {
        new db::FieldBinder(QuTransp, QString::fromLatin1(campo), w);
    };
    ligar("TR_CODIGO", ui_->DBEdCodigo);
    ligar("TR_NOME", ui_->DBEdNome);
    ligar("TR_CNPJ", ui_->DBEdCnpj);
    ligar("TR_CPF", ui_->DBEdCpf);
    ligar("TR_INSCEST", ui_->DBEdInscEst);
    ligar("TR_ENDERECO", ui_->DBEdEndereco);
    ligar("TR_NUMERO", ui_->DBEdNumero);
    ligar("TR_COMPLEMENTO", ui_->DBEdComplemento);
    ligar("TR_BAIRRO", ui_->DBEdBairro);
    ligar("TR_CEP", ui_->DBEdCep);
    ligar("TR_CIDADE", ui_->DBEdCidade);
    ligar("TR_ESTADO", ui_->DBCoBoEstado);
    ligar("TR_FONE", ui_->DBEdFone);
    ligar("TR_PLACA", ui_->DBEdPlaca);
    ligar("TR_PLACAMUNICIPIO", ui_->DBEdPlacaMunicipio);
    ligar("TR_PLACAUF", ui_->DBCoBoPlacaUF);

    connect(ui_->RbCnpj, &QRadioButton::clicked, this, &TfrmCadTransportadora::RadiosClick);
    connect(ui_->RbCpf, &QRadioButton::clicked, this, &TfrmCadTransportadora::RadiosClick);
    connect(ui_->DBEdCnpj, &QLineEdit::editingFinished, this, &TfrmCadTransportadora::DBEdCnpjExit);
    mascaraAoDigitar(ui_->DBEdCnpj, QuTransp, QStringLiteral("TR_CNPJ"), QStringLiteral("!999999999999999;0;_"));
    connect(QuTransp, &db::DataSet::scrolled, this, &TfrmCadTransportadora::atualizarRotulos);

    setChave(Chave::Inteira, ui_->DBEdCodigo, QStringLiteral("TR_CODIGO"));
    setPrimeiroCampo(ui_->DBEdNome);
    setDataSet(QuTransp);
    abrirVazio();
}

TfrmCadTransportadora::~TfrmCadTransportadora() = default;

QVariant TfrmCadTransportadora::proporChave()
{
    return ui::RegistryRecord::proximaChave(QStringLiteral("Transportadora"), QStringLiteral("Tr_Codigo"));
}

void TfrmCadTransportadora::RadiosClick()
{
    ui_->DBEdCnpj->setEnabled(ui_->RbCnpj->isChecked());
    ui_->DBEdCpf->setEnabled(ui_->RbCpf->isChecked());
}

// An insert starts on CNPJ, and a row that is only shown sets the buttons from its stored
// documents. During an edit they stay as the user left them and only the enabling is applied
// again.
void TfrmCadTransportadora::atualizarRotulos()
{
    if (QuTransp->state() == db::DataSet::State::Insert) {
        ui_->RbCnpj->setChecked(true);
    } else if (!QuTransp->isEditing()) {
        const bool temRegistro = QuTransp->isOpen() && !QuTransp->isEmpty();
        const QString cnpj =
            temRegistro ? QuTransp->value(QStringLiteral("TR_CNPJ")).toString().trimmed() : QString();
        const QString cpf =
            temRegistro ? QuTransp->value(QStringLiteral("TR_CPF")).toString().trimmed() : QString();
        // Qt does not let the checked button of an exclusive group be unchecked, so the
        // exclusivity is lifted for a moment. Otherwise a carrier with neither document would keep
        // the choice of the row before it.
        ui_->RbCnpj->setAutoExclusive(false);
        ui_->RbCpf->setAutoExclusive(false);
        ui_->RbCnpj->setChecked(!cnpj.isEmpty());
        // The CNPJ wins when a row holds both documents. With neither, both buttons stay off and
        // RadiosClick disables both edits.
        ui_->RbCpf->setChecked(cnpj.isEmpty() && !cpf.isEmpty());
        ui_->RbCnpj->setAutoExclusive(true);
        ui_->RbCpf->setAutoExclusive(true);
    }
    RadiosClick();
}

// Outside an edit nothing is checked or written. An empty CNPJ passes without a question. When the
// user does not answer Yes, the method leaves before setValue and setEditMask, with the focus back
// on the number.
bool TfrmCadTransportadora::DBEdCnpjExit()
{
    if (!QuTransp->isEditing())
        return true;
    const QString cnpj = CarrierRules::cnpjParaGravar(SomenteNumeros(ui_->DBEdCnpj->text()));
    if (!cnpj.isEmpty() && !ValidarCnpj(cnpj)) {
        if (MessageService::question(legenda(), QString::fromUtf8("CNPJ inválido. Deseja Continuar ?.")) !=
            MessageButton::Yes) {
            ui_->DBEdCnpj->setFocus();
            return false;
        }
    }
    QuTransp->setValue(QStringLiteral("TR_CNPJ"), cnpj);
    QuTransp->setEditMask(QStringLiteral("TR_CNPJ"), QString::fromLatin1(kMascaraCnpj));
    return true;
}

bool TfrmCadTransportadora::validar()
{
    // Only a Yes to the question lets an invalid CNPJ be saved.
    if (!DBEdCnpjExit())
        return false;
    const QString inscricao = QuTransp->value(QStringLiteral("TR_INSCEST")).toString();
    const QString uf = QuTransp->value(QStringLiteral("TR_ESTADO")).toString();
    int resultado = 0;
    // The rule is chosen from the values in the data set; only Verificar goes on to the full
    // check, which takes its texts from the edits. A result other than 0 puts the focus on the
    // registration and stops the save.
    switch (CarrierRules::regraInscricao(uf, inscricao)) {
    case CarrierRules::Inscricao::ExigeIsento:
        MessageService::warning(PegarNomeModulo(), QString::fromUtf8("Inscrição Estadual inválida"));
        resultado = 1;
        break;
    case CarrierRules::Inscricao::Aceita:
        break;
    case CarrierRules::Inscricao::Verificar:
        resultado = ConsisteInscricaoEstadual(SomenteNumeros(ui_->DBEdInscEst->text()).trimmed(),
                                              ui_->DBCoBoEstado->currentText().trimmed(), true);
        break;
    }
    if (resultado != 0) {
        ui_->DBEdInscEst->setFocus();
        return false;
    }
    return true;
}

// No company is given to the test: a code may be used once in the whole table, and proporChave
// numbers the same way.
bool TfrmCadTransportadora::chaveLivre()
{
    Duplicidade teste;
    teste.tabela = QStringLiteral("TRANSPORTADORA");
    teste.campo = QStringLiteral("TR_CODIGO");
    teste.valor = QuTransp->value(QStringLiteral("TR_CODIGO"));
    teste.mensagem = QString::fromUtf8("Já existe transportadora com este código, verifique!");
    teste.tipo = MessageKind::Error;
    return testarDuplicidade(teste);
}

void TfrmCadTransportadora::aposGravar(bool novo)
{
    if (novo)
        TBtnIncluirClick();
}

QVariant TfrmCadTransportadora::pesquisar()
{
    QString codigo, registro;
    ui::PesquisaTransportadora(QString(), codigo, registro);
    // The carrier is located by its code, so codigo is returned and registro is left aside.
    return ui::RegistryRecord::chaveInteira(codigo);
}

}  // namespace kv::registries
