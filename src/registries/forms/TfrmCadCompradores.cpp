/*
 * Binds a page of widgets to a buyer data set and overrides the registry form's hooks for the
 * proposed key, defaults, duplicate test and last values before the post. The constructor creates
 * the data set, gives it masks and binders, and then hands key, first field and data set to the
 * base. Typed text reaches the record through the binders, while the two document edits are
 * checked when editing finishes. Users know a buyer by CO_CODIGO within a company; CO_REGISTRO is
 * the internal number, obtained during the save.
 */
#include "registries/forms/TfrmCadCompradores.h"

#include "common/Formatting.h"
#include "common/NextKeys.h"
#include "db/DataSet.h"
#include "db/forms/FieldBinder.h"
#include "registries/PartyDocumentChecks.h"
#include "registries/RegistryQueries.h"
#include "registries/forms/PartyEdits.h"
#include "ui/RegistryRecord.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui_TfrmCadCompradores.h"

#include <QCheckBox>
#include <QIntValidator>
#include <QTabWidget>

namespace kv::registries {

TfrmCadCompradores::TfrmCadCompradores(QWidget* parent)
    : TKvRegistryForm(QStringLiteral("frmCadCompradores"), parent),
      ui_(std::make_unique<Ui::TfrmCadCompradoresPagina>())
{
    ui_->setupUi(TaShPadrao);
    TaShPadrao->setObjectName(QStringLiteral("TaShPadrao"));
    setWindowTitle(QStringLiteral("Compradores"));
    PaCoPadrao->setTabText(0, QStringLiteral("Compradores"));
    ui_->DBEdCodigo->setValidator(new QIntValidator(0, 999999999, ui_->DBEdCodigo));
    semLetras(ui_->DBEdit5);
    preencherEstados(ui_->DBCoBoUF);
    // textEdited reports typing but not setText, so rewriting the text here does not call this
    // handler again. setText moves the cursor to the end; restoring the position lets a letter
    // typed in the middle of an address be followed by the next one in the right place.
    connect(ui_->DBEdEmail, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (t != t.toLower()) {
            const int p = ui_->DBEdEmail->cursorPosition();
            ui_->DBEdEmail->setText(t.toLower());
            ui_->DBEdEmail->setCursorPosition(p);
        }
    });

    QuCompradores = criarQuCompradores(this);
    // Documents, postal code and phone are typed through their masks and
    // stored as digits.
    QuCompradores->setEditMask(QStringLiteral("CO_CNPJ"), QString::fromLatin1(mascaras::kCnpj));
    QuCompradores->setEditMask(QStringLiteral("CO_CPF"), QString::fromLatin1(mascaras::kCpf));
    QuCompradores->setEditMask(QStringLiteral("CO_CEP"), QString::fromLatin1(mascaras::kCep));
    QuCompradores->setEditMask(QStringLiteral("CO_FONE"), QString::fromLatin1(mascaras::kTelefone));
    auto ligar = [this](const char* campo, auto* w) {
        return new db::FieldBinder(QuCompradores, QString::fromLatin1(campo), w);
    };
    ligar("CO_CODIGO", ui_->DBEdCodigo);
    ligar("CO_DESCRICAO", ui_->DBEdNome);
    ligar("CO_CNPJ", ui_->DbEdFo_Cnpj)->setShownText(&cnpjMostrado);
    mascaraAoDigitar(ui_->DbEdFo_Cnpj, QuCompradores, QStringLiteral("CO_CNPJ"),
                     QStringLiteral("!99999999999999;0;_"));
    ligar("CO_CPF", ui_->DBEDFo_CPF);
    ligar("CO_ENDERECO", ui_->DBEdEndereco);
    ligar("CO_NUMERO", ui_->DBEdit5);
    ligar("CO_COMPLEMENTO", ui_->DBEdComplemento);
    ligar("CO_BAIRRO", ui_->DBEdBairro);
    ligar("CO_CIDADE", ui_->DBEdCidade);
    ligar("CO_UF", ui_->DBCoBoUF);
    ligar("CO_CEP", ui_->DBEdCep);
    ligar("CO_FONE", ui_->DBEdFone);
    ligar("EMAIL", ui_->DBEdEmail);
    ligar("CO_GERENCIA", ui_->DBChGerencia);
    connect(ui_->DbEdFo_Cnpj, &QLineEdit::editingFinished, this, &TfrmCadCompradores::DbEdFo_CnpjExit);
    connect(ui_->DBEDFo_CPF, &QLineEdit::editingFinished, this, &TfrmCadCompradores::DBEDFo_CPFExit);

    setEmpresaRegistro(empresa());
    setChave(Chave::Inteira, ui_->DBEdCodigo, QStringLiteral("CO_CODIGO"));
    setPrimeiroCampo(ui_->DBEdNome);
    setDataSet(QuCompradores);
    setVerLog(QStringLiteral("CO_CODIGO"), QString::fromUtf8("Código"));
    abrirVazio();
}

TfrmCadCompradores::~TfrmCadCompradores()
{
    // The base closes the data set after this part is gone: nothing of
    // this part may hear it.
    disconnect(QuCompradores, nullptr, this, nullptr);
}

// The number proposed here is not reserved; chaveLivre tests the CO_CODIGO that ends up in the
// record.
QVariant TfrmCadCompradores::proporChave()
{
    return ProximoCodigoEmpresa(QStringLiteral("Compradores"), QStringLiteral("Co_Codigo"), empresa());
}

void TfrmCadCompradores::novoRegistro()
{
    QuCompradores->setValue(QStringLiteral("CO_GERENCIA"), QStringLiteral("N"));
}

// An empty document is accepted and skips the check. A refused one returns before the value and
// the display mask are set, so the user goes on correcting the text as typed. An accepted
// 12.345.678/0001-95 is written as 12345678000195, and the mask set at the end replaces the one
// used for typing.
void TfrmCadCompradores::DbEdFo_CnpjExit()
{
    const QString digitos = SomenteNumeros(ui_->DbEdFo_Cnpj->text());
    if (QuCompradores->isEditing() && !digitos.isEmpty()) {
        if (!PartyDocumentChecks::cnpj(digitos, legenda())) {
            ui_->DbEdFo_Cnpj->setFocus();
            return;
        }
        QuCompradores->setValue(QStringLiteral("CO_CNPJ"), digitos);
    }
    QuCompradores->setEditMask(QStringLiteral("CO_CNPJ"), QString::fromLatin1(mascaras::kCnpj));
}

void TfrmCadCompradores::DBEDFo_CPFExit()
{
    // The editing test comes first, so leaving the edit while browsing runs no check and shows no
    // message.
    if (QuCompradores->isEditing() &&
        !PartyDocumentChecks::cpf(SomenteNumeros(ui_->DBEDFo_CPF->text()), legenda()))
        ui_->DBEDFo_CPF->setFocus();
}

bool TfrmCadCompradores::validar()
{
    return true;
}

// The code has to be free within one company, not in the whole table: buyer 7 may exist under two
// different CECODEMP values.
bool TfrmCadCompradores::chaveLivre()
{
    Duplicidade teste;
    teste.tabela = QStringLiteral("COMPRADORES");
    teste.campo = QStringLiteral("CO_CODIGO");
    teste.valor = QuCompradores->value(QStringLiteral("CO_CODIGO"));
    teste.campoEmpresa = QStringLiteral("CECODEMP");
    teste.empresa = empresa();
    teste.legenda = QStringLiteral("Supervisor");
    teste.tipo = MessageKind::Warning;
    teste.proporNovaChave = true;
    return testarDuplicidade(teste);
}

void TfrmCadCompradores::antesDoPost(db::Transaction& transacao)
{
    QuCompradores->setValue(
        QStringLiteral("CO_REGISTRO"),
        ui::RegistryRecord::chaveDoGerador(transacao, QStringLiteral("SP_GENERATOR_COMPRADORES")));
    QuCompradores->setValue(QStringLiteral("CECODEMP"), empresa());
}

// The search yields both numbers, but the record is located by CO_REGISTRO; the visible code is
// dropped.
QVariant TfrmCadCompradores::pesquisar()
{
    QString codigo, registro;
    ui::PesquisaComprador(QString(), codigo, empresa(), registro);
    return ui::RegistryRecord::chaveInteira(registro);
}

}  // namespace kv::registries
