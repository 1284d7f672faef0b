/*
 * Maintains cost centres through a page built in code, with bound edits for code, description,
 * staff count and company. The accounting code in EdCentroCusto has no binder: atualizarRotulos
 * copies it from the record while nothing is being edited, and antesDoPost copies it back for the
 * save. The company edit is checked on focus loss through the event filter, and the result is read
 * from the company label. The company whose registry is maintained comes from the configuration
 * and is set before the mask, proposed code or search is requested.
 */
#include "registries/forms/TfrmCadDepartamentos.h"

#include "common/BusinessLookups.h"
#include "db/Statement.h"
#include "common/ConfiguracaoEmpresa.h"
#include "platform/ConversionError.h"
#include "common/NextKeys.h"
#include "db/DataSet.h"
#include "db/forms/FieldBinder.h"
#include "registries/BoundStatement.h"
#include "registries/CodeTableQueries.h"
#include "registries/CostCentreRules.h"
#include "registries/EditMask.h"
#include "registries/LinkedCompanyScope.h"
#include "registries/forms/CodeTableSearches.h"
#include "ui/RegistryRecord.h"
#include "ui/SearchPresets.h"
#include "users/forms/TFrmUsuFiles.h"

#include <QApplication>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QToolButton>

#include <exception>

namespace kv::registries {

namespace {

QLineEdit* edit(QWidget* pai, const char* nome, int maximo)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QString::fromLatin1(nome));
    e->setMaxLength(maximo);
    return e;
}

}  // namespace

TfrmCadDepartamentos::TfrmCadDepartamentos(QWidget* parent)
    : TKvRegistryForm(QStringLiteral("frmCadDepartamentos"), parent)
{
    setWindowTitle(QStringLiteral("Centro de Custos"));
    PaCoPadrao->setTabText(0, QStringLiteral("Centro de Custos"));
    auto* layout = new QFormLayout(TaShPadrao);
    DBEdCodigo = edit(TaShPadrao, "DBEdCodigo", 5);
    DBEdCodigo->setValidator(new QIntValidator(0, 99999, DBEdCodigo));
    DBEdDescricao = edit(TaShPadrao, "DBEdDescricao", 40);
    EdCentroCusto = edit(TaShPadrao, "EdCentroCusto", 12);
    DBEdColaboradores = edit(TaShPadrao, "DBEdColaboradores", 5);
    // Five characters alone would admit 99999; the validator lowers the limit to 32767.
    DBEdColaboradores->setValidator(new QIntValidator(0, 32767, DBEdColaboradores));
    DBEdEmpresa = edit(TaShPadrao, "DBEdEmpresa", 5);
    SbEmpresa = new QToolButton(TaShPadrao);
    SbEmpresa->setObjectName(QStringLiteral("SbEmpresa"));
    SbEmpresa->setText(QStringLiteral("..."));
    LbEmpresa = new QLabel(TaShPadrao);
    LbEmpresa->setObjectName(QStringLiteral("LbEmpresa"));
    auto* linhaEmpresa = new QHBoxLayout;
    linhaEmpresa->addWidget(DBEdEmpresa);
    linhaEmpresa->addWidget(SbEmpresa);
    linhaEmpresa->addWidget(LbEmpresa, 1);
    layout->addRow(QString::fromUtf8("Código"), DBEdCodigo);
    layout->addRow(QString::fromUtf8("Descrição"), DBEdDescricao);
    layout->addRow(QStringLiteral("Centro de Custo"), EdCentroCusto);
    layout->addRow(QStringLiteral("Quantidade Colaboradores"), DBEdColaboradores);
    layout->addRow(QStringLiteral("Empresa"), linhaEmpresa);

    QuDepartamentos = criarQuDepartamentos(this);
    new db::FieldBinder(QuDepartamentos, QStringLiteral("DE_CODIGO"), DBEdCodigo);
    new db::FieldBinder(QuDepartamentos, QStringLiteral("DE_DESCRICAO"), DBEdDescricao);
    new db::FieldBinder(QuDepartamentos, QStringLiteral("DE_COLABORADORES"), DBEdColaboradores);
    new db::FieldBinder(QuDepartamentos, QStringLiteral("CECODEMP_CC"), DBEdEmpresa);

    // Left blank it still takes a company, so the exit runs on every focus loss.
    DBEdEmpresa->installEventFilter(this);
    connect(SbEmpresa, &QToolButton::clicked, this, &TfrmCadDepartamentos::SbEmpresaClick);
    registrarPesquisaF2(DBEdEmpresa, [this] { SbEmpresaClick(); });
    EdCentroCusto->installEventFilter(this);
    // The base has already connected its own slots to these buttons. Without the disconnects one
    // click would run both handlers, since EditarClick and CancelarClick call the base slot
    // themselves.
    disconnect(TBtnEditar, &QToolButton::clicked, this, &TKvRegistryForm::TBtnEditarClick);
    connect(TBtnEditar, &QToolButton::clicked, this, &TfrmCadDepartamentos::EditarClick);
    disconnect(BtnCancelar, &QPushButton::clicked, this, &TKvRegistryForm::BtnCancelarClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &TfrmCadDepartamentos::CancelarClick);

    setEmpresaRegistro(ui::empresaDoCadastro(configuracaoEmpresa().EM_DEPARTAMENTOCOD));
    setChave(Chave::Inteira, DBEdCodigo, QStringLiteral("DE_CODIGO"));
    setPrimeiroCampo(DBEdDescricao);
    setDataSet(QuDepartamentos);
    abrirVazio();
    // The mask depends on empresaRegistro(), so this has to follow setEmpresaRegistro.
    aplicarMascara();
    LbEmpresa->clear();
}

// Changing the input mask reformats the content of a QLineEdit, so the text is taken first and put
// back under the new mask. If the lookup throws, the mask stays empty, which removes a mask set
// earlier.
void TfrmCadDepartamentos::aplicarMascara()
{
    QString mascara;
    try {
        mascara = qtInputMask(CostCentreRules::mascara(empresaRegistro()));
    } catch (const std::exception&) {
        // No mask: the code is typed freely.
    }
    const QString texto = EdCentroCusto->text();
    EdCentroCusto->setInputMask(mascara);
    EdCentroCusto->setText(texto);
}

// Both cases do their work and still pass the event on, so the edits keep their normal focus
// handling. Asking for the mask at each entry picks up a configuration changed while the form is
// open.
bool TfrmCadDepartamentos::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == EdCentroCusto && event->type() == QEvent::FocusIn)
        aplicarMascara();
    if (watched == DBEdEmpresa && event->type() == QEvent::FocusOut)
        DBEdEmpresaExit();
    return TKvRegistryForm::eventFilter(watched, event);
}

// During editing the typed accounting code exists in the widget alone, so copying the stored value
// over it would lose the user's input.
void TfrmCadDepartamentos::atualizarRotulos()
{
    if (!QuDepartamentos->isEditing()) {
        const bool temRegistro = QuDepartamentos->isOpen() && !QuDepartamentos->isEmpty();
        EdCentroCusto->setText(
            temRegistro ? QuDepartamentos->value(QStringLiteral("CODCENTROCUSTO")).toString() : QString());
    }
    mostrarEmpresa();
}

// The label is cleared first, so it stays blank for a blank code, an unknown company or a failed
// lookup. DBEdEmpresaExit relies on that to tell whether the company was found.
void TfrmCadDepartamentos::mostrarEmpresa()
{
    LbEmpresa->clear();
    const QString codigo = DBEdEmpresa->text().trimmed();
    if (codigo.isEmpty())
        return;
    try {
        if (const auto razao = RazaoDaEmpresa(codigo))
            LbEmpresa->setText(*razao);
    } catch (const std::exception&) {
        // The name stays blank.
    }
}

// If the next code cannot be read, 1 is proposed so that the insert can go on; chaveLivre still
// tests it.
QVariant TfrmCadDepartamentos::proporChave()
{
    try {
        return ProximoCodigoEmpresa(QStringLiteral("Departamentos"), QStringLiteral("De_Codigo"),
                                    empresaRegistro());
    } catch (const std::exception&) {
        return 1;
    }
}

// Having no binder, this edit would otherwise keep the previous record's code, and antesDoPost
// would save it in the new one.
void TfrmCadDepartamentos::novoRegistro()
{
    EdCentroCusto->clear();
}

void TfrmCadDepartamentos::EditarClick()
{
    if (!QuDepartamentos->isOpen() || QuDepartamentos->isEmpty()) {
        MessageService::error(legenda(), QString::fromUtf8("Não há registros para editar."));
        return;
    }
    TBtnEditarClick();
}

// The accounting code goes in after the base cancel, so the one read by the last search is what
// remains in the edit.
void TfrmCadDepartamentos::CancelarClick()
{
    BtnCancelarClick();
    EdCentroCusto->setText(centroPesquisado_);
}

bool TfrmCadDepartamentos::chaveLivre()
{
    Duplicidade teste;
    teste.tabela = QStringLiteral("DEPARTAMENTOS");
    teste.campo = QStringLiteral("DE_CODIGO");
    teste.valor = QuDepartamentos->value(QStringLiteral("DE_CODIGO"));
    teste.campoEmpresa = QStringLiteral("CECODEMP");
    teste.empresa = empresaRegistro();
    teste.legenda = QStringLiteral("Supervisor");
    teste.proporNovaChave = true;
    return testarDuplicidade(teste);
}

void TfrmCadDepartamentos::antesDoPost(db::Transaction&)
{
    QuDepartamentos->setValue(QStringLiteral("CECODEMP"), empresaRegistro());
    QuDepartamentos->setValue(QStringLiteral("CODCENTROCUSTO"), EdCentroCusto->text());
}

// The widget that has received the focus decides how far the check goes. Moving to Cancel skips
// it, and moving to the exit button skips the rights check at the end. A blank edit takes the
// configured company.
void TfrmCadDepartamentos::DBEdEmpresaExit()
{
    QWidget* destino = QApplication::focusWidget();
    if (destino == BtnCancelar || !QuDepartamentos->isEditing())
        return;
    QString codigo = DBEdEmpresa->text().trimmed();
    if (codigo.isEmpty())
        codigo = configuracaoEmpresa().CECODEMP;
    // Short codes are padded to four characters, 7 becoming 0007; longer ones are not cut.
    codigo = codigo.rightJustified(4, QLatin1Char('0'));
    QuDepartamentos->setValue(QStringLiteral("CECODEMP_CC"), codigo);
    DBEdEmpresa->setText(codigo);
    mostrarEmpresa();
    if (LbEmpresa->text().isEmpty()) {
        MessageService::error(legenda(), QString::fromUtf8("Empresa não Encontrado."));
        QuDepartamentos->setValue(QStringLiteral("CECODEMP_CC"), QVariant());
        DBEdEmpresa->clear();
        DBEdEmpresa->setFocus();
        return;
    }
    if (destino == BtnSair)
        return;
    try {
        users::TFrmUsuFiles direitos;
        direitos.ValidarEmpresa(codigo, DBEdEmpresa, false);
    } catch (const ConversionError& e) {
        MessageService::error(legenda(), QString::fromUtf8(e.what()));
    } catch (const std::exception& e) {
        MessageService::error(legenda(), QString::fromUtf8(e.what()));
    }
}

void TfrmCadDepartamentos::SbEmpresaClick()
{
    if (!QuDepartamentos->isEditing())
        return;
    QString razao;
    const QString codigo = PesquisaEmpresa(&razao);
    if (codigo.isEmpty())
        return;
    QuDepartamentos->setValue(QStringLiteral("CECODEMP_CC"), codigo);
    DBEdEmpresa->setText(codigo);
    mostrarEmpresa();
}

QVariant TfrmCadDepartamentos::pesquisar()
{
    // Declared outside the block below, so the results outlive the scope object, which ends as
    // soon as the search returns.
    QString codigo;
    QString registro;
    {
        // The cost centres of a company the user has no row for, but whose
        // cost-centre registry his companies use, are listed too.
        const LinkedCompanyScope escopo(LinkedCompanyScope::Registro::CentrosDeCusto);
        registro = PesquisaDepartamento(empresaRegistro(), &codigo);
    }
    const int chave = ui::RegistryRecord::chaveInteira(registro);
    // Cleared before the query, so a cancelled search or a failed read cannot leave the code of an
    // earlier record for CancelarClick to restore.
    centroPesquisado_.clear();
    if (chave > 0) {
        try {
            QSqlQuery q = executarComValores(
                QStringLiteral("select CODCENTROCUSTO from DEPARTAMENTOS where DE_REGISTRO = :Registro"),
                {{QStringLiteral("Registro"), chave}});
            if (db::nextRow(q))
                centroPesquisado_ = q.value(0).toString();
        } catch (const std::exception&) {
        }
    }
    return chave;
}

TfrmCadDepartamentos::~TfrmCadDepartamentos()
{
    // Closed while the form's own slots and labels still exist.
    QuDepartamentos->close();
}

}  // namespace kv::registries
