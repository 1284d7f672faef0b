/*
 * Edits rows of ESTOQUE_MOVIMENTO_TIPO on top of TKvRegistryForm, whose hooks are overridden here.
 * The controls work on cdsMovTipo, and that data set's signals decide which of them are enabled.
 * For a save, validar checks a typed code and settles the final flag, antesDoPost supplies a
 * number when there is none and keeps the key in gravado_, and chaveAposGravar hands that key
 * back. codigoEditado_ holds the code a row had when its edit began, for the check made in
 * edtCodigoExit.
 */
#include "stock/forms/TfrmEstoque_Mov_Tipo.h"

#include "db/DataSet.h"
#include "db/forms/FieldBinder.h"
#include "registries/RegistryQueries.h"
#include "stock/TiposMovimento.h"
#include "stock/forms/GrupoOpcoesCampo.h"
#include "ui/forms/NamedWidgets.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/UpperCaseEdit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace kv::stock {

namespace {

const char* const kIntegridadeTipo =
    "Não foi possível Excluir este registro no momento por motivo de Integridade Relacional.";

// Default for pesquisaTipo. Only the chosen code goes back; the second value the search fills is
// dropped.
QString buscarTipoMovimento()
{
    QString codigo, registro;
    ui::PesquisaTipoMovimentoEstoque(QStringLiteral("TfrmEstoque_Mov_Tipo"), codigo, registro);
    return codigo;
}

}  // namespace

// The data set has to exist before the option groups and binders, which take it as an argument,
// and the signals are connected before it is opened at the end.
TfrmEstoque_Mov_Tipo::TfrmEstoque_Mov_Tipo(QWidget* parent)
    : TKvRegistryForm(QStringLiteral("frmEstoque_Mov_Tipo"), parent), pesquisaTipo(&buscarTipoMovimento)
{
    setWindowTitle(QString::fromUtf8("Tipo de Movimentação de Estoque"));
    PaCoPadrao->setTabText(0, QString::fromUtf8("Tipo de Movimentação"));
    cdsMovTipo = registries::criarConsultaCadastro(
        this, QStringLiteral("select * from ESTOQUE_MOVIMENTO_TIPO where EMT_REGISTRO = :Data1"),
        QStringLiteral("ESTOQUE_MOVIMENTO_TIPO"),
        {QStringLiteral("EMT_REGISTRO"), QStringLiteral("EMT_DESCRICAO"), QStringLiteral("EMT_TIPO"),
         QStringLiteral("EMT_MOVIMENTA_ESTOQUE"), QStringLiteral("EMT_INVENTARIO_FINAL")},
        QStringLiteral("EMT_REGISTRO"));
    cdsMovTipo->setObjectName(QStringLiteral("cdsMovTipo"));

    auto* g = new QGridLayout(TaShPadrao);
    edtCodigo = ui::namedWidget<QLineEdit>(TaShPadrao, "edtCodigo");
    // The upper limit of 999999999 fits in an int, so toInt in codigoDigitado can't overflow on a
    // code typed here.
    edtCodigo->setValidator(new QIntValidator(0, 999999999, edtCodigo));
    edtCodigo->setMaximumWidth(90);
    ckbNum = ui::namedWidget<QCheckBox>(TaShPadrao, "ckbNum");
    ckbNum->setText(QString::fromUtf8("Numeração Automática"));
    ckbNum->setChecked(true);
    edtDescricao = ui::namedWidget<QLineEdit>(TaShPadrao, "edtDescricao");
    edtDescricao->setMaxLength(50);
    ui::setUpperCase(edtDescricao);
    RgTipo = new GrupoOpcoesCampo(QString::fromUtf8(" Tipo de Movimentação "),
                                  {{QStringLiteral("Entrada"), QStringLiteral("E")},
                                   {QString::fromUtf8("Saída"), QStringLiteral("S")},
                                   {QString::fromUtf8("Devolução-Entrada"), QStringLiteral("D")},
                                   {QString::fromUtf8("Retorno-Saída"), QStringLiteral("R")},
                                   {QString::fromUtf8("Transferência"), QStringLiteral("T")},
                                   {QStringLiteral("Ajuste"), QStringLiteral("A")},
                                   {QString::fromUtf8("Inventário"), QStringLiteral("I")}},
                                  2, cdsMovTipo, QStringLiteral("EMT_TIPO"), TaShPadrao);
    RgTipo->setObjectName(QStringLiteral("RgTipo"));
    dbrMovEstoque = new GrupoOpcoesCampo(QStringLiteral(" Movimenta Estoque?"),
                                         {{QStringLiteral("Sim"), QStringLiteral("S")},
                                          {QString::fromUtf8("Não"), QStringLiteral("N")}},
                                         2, cdsMovTipo, QStringLiteral("EMT_MOVIMENTA_ESTOQUE"), TaShPadrao);
    dbrMovEstoque->setObjectName(QStringLiteral("dbrMovEstoque"));
    dbckInventario = ui::namedWidget<QCheckBox>(TaShPadrao, "dbckInventario");
    dbckInventario->setText(QStringLiteral("Final"));

    int l = 0;
    g->addWidget(new QLabel(QString::fromUtf8("Código"), TaShPadrao), l, 0);
    g->addWidget(edtCodigo, l, 1);
    // The row counter moves on only with the last widget of a row, so label, code and check box
    // share row 0.
    g->addWidget(ckbNum, l++, 2);
    g->addWidget(new QLabel(QString::fromUtf8("Descrição"), TaShPadrao), l, 0);
    g->addWidget(edtDescricao, l++, 1, 1, 3);
    g->addWidget(RgTipo, l, 0, 1, 3);
    g->addWidget(dbckInventario, l++, 3, Qt::AlignBottom);
    g->addWidget(dbrMovEstoque, l++, 0, 1, 3);
    // After four rows the counter stands at 4: that empty row takes the spare height and keeps the
    // fields at the top.
    g->setRowStretch(l, 1);
    g->setColumnStretch(3, 1);

    new db::FieldBinder(cdsMovTipo, QStringLiteral("EMT_REGISTRO"), edtCodigo);
    new db::FieldBinder(cdsMovTipo, QStringLiteral("EMT_DESCRICAO"), edtDescricao);
    new db::FieldBinder(cdsMovTipo, QStringLiteral("EMT_INVENTARIO_FINAL"), dbckInventario);
    connect(ckbNum, &QCheckBox::clicked, this, &TfrmEstoque_Mov_Tipo::ckbNumClick);
    connect(edtCodigo, &QLineEdit::editingFinished, this, &TfrmEstoque_Mov_Tipo::edtCodigoExit);
    connect(RgTipo, &GrupoOpcoesCampo::escolhido, this, &TfrmEstoque_Mov_Tipo::RgTipoClick);
    connect(cdsMovTipo, &db::DataSet::stateChanged, this, &TfrmEstoque_Mov_Tipo::estadoMudou);
    connect(cdsMovTipo, &db::DataSet::dataChanged, this, &TfrmEstoque_Mov_Tipo::atualizarRotulos);
    connect(cdsMovTipo, &db::DataSet::scrolled, this, &TfrmEstoque_Mov_Tipo::atualizarRotulos);

    setPrimeiroCampo(ckbNum);
    setDataSet(cdsMovTipo);
    abrirVazio();
    // Called by hand so that the enabled states are right from the start, whatever signals opening
    // the set has raised.
    estadoMudou();
}

// The set is closed while this object is still whole, because a state change during the close
// would run estadoMudou, which uses the members and widgets.
TfrmEstoque_Mov_Tipo::~TfrmEstoque_Mov_Tipo()
{
    cdsMovTipo->close();
}

// A blank or unreadable text gives 0, which validar and antesDoPost treat as "no code typed".
int TfrmEstoque_Mov_Tipo::codigoDigitado() const
{
    return edtCodigo->text().trimmed().toInt();
}

// Follows the data set's state. A new row starts with automatic numbering and no earlier code; an
// edit remembers the code as it was on entry. Other states leave codigoEditado_ alone. setChecked
// does not emit clicked, so ckbNumClick is not run from here.
void TfrmEstoque_Mov_Tipo::estadoMudou()
{
    const auto estado = cdsMovTipo->state();
    if (estado == db::DataSet::State::Insert) {
        codigoEditado_ = 0;
        ckbNum->setChecked(true);
    } else if (estado == db::DataSet::State::Edit) {
        codigoEditado_ = cdsMovTipo->value(QStringLiteral("EMT_REGISTRO")).toInt();
    }
    // The code is typed only for a new type whose number is not automatic.
    edtCodigo->setEnabled(estado == db::DataSet::State::Insert && !ckbNum->isChecked());
    ckbNum->setEnabled(estado == db::DataSet::State::Insert);
    atualizarRotulos();
}

// Going back to automatic numbering wipes the key of the row. Otherwise a code typed before would
// still be there in antesDoPost, which only draws a number when the key reads as 0.
void TfrmEstoque_Mov_Tipo::ckbNumClick()
{
    if (ckbNum->isChecked() && cdsMovTipo->isEditing())
        cdsMovTipo->setValue(QStringLiteral("EMT_REGISTRO"), QVariant());
    edtCodigo->setEnabled(cdsMovTipo->state() == db::DataSet::State::Insert && !ckbNum->isChecked());
    if (edtCodigo->isEnabled())
        edtCodigo->setFocus();
}

// Runs the code check as soon as the field is left. A refused code is removed from both the row
// and the field, and focus returns to it. If the check itself throws, the error is shown and the
// typed code stays; validar will check it again before a new row is saved.
void TfrmEstoque_Mov_Tipo::edtCodigoExit()
{
    if (!cdsMovTipo->isEditing() || edtCodigo->text().trimmed().isEmpty())
        return;
    QString recusa;
    try {
        recusa = RecusaCodigoTipo(codigoDigitado(), cdsMovTipo->state() == db::DataSet::State::Insert,
                                  codigoEditado_);
    } catch (const std::exception& e) {
        MessageService::error(legenda(), QString::fromUtf8(e.what()));
        return;
    }
    if (recusa.isEmpty())
        return;
    MessageService::warning(legenda(), recusa);
    cdsMovTipo->setValue(QStringLiteral("EMT_REGISTRO"), QVariant());
    edtCodigo->clear();
    edtCodigo->setFocus();
}

// The chosen type decides whether the final flag can stand, so the flag is recomputed from the
// letter the signal carries together with its present value.
void TfrmEstoque_Mov_Tipo::RgTipoClick(const QString& tipo)
{
    if (cdsMovTipo->isEditing())
        cdsMovTipo->setValue(QStringLiteral("EMT_INVENTARIO_FINAL"),
                             InventarioFinal(tipo, cdsMovTipo->value(QStringLiteral("EMT_INVENTARIO_FINAL")).toString()));
    atualizarRotulos();
}

// The final check box is usable only while the current row has type "I"; with "E", or with a
// closed or empty set, it is disabled. It runs on data changes and scrolling as well as on state
// changes, since each can bring another type into view.
void TfrmEstoque_Mov_Tipo::atualizarRotulos()
{
    const bool inventario = cdsMovTipo->isOpen() && !cdsMovTipo->isEmpty() &&
                            cdsMovTipo->value(QStringLiteral("EMT_TIPO")).toString() == QLatin1String("I");
    dbckInventario->setEnabled(inventario);
}

// Starting values of a new row. EMT_REGISTRO is left out on purpose: while it is unset,
// antesDoPost numbers the row.
void TfrmEstoque_Mov_Tipo::novoRegistro()
{
    cdsMovTipo->setValue(QStringLiteral("EMT_TIPO"), QStringLiteral("E"));
    cdsMovTipo->setValue(QStringLiteral("EMT_MOVIMENTA_ESTOQUE"), QStringLiteral("S"));
    cdsMovTipo->setValue(QStringLiteral("EMT_INVENTARIO_FINAL"), QStringLiteral("N"));
}

// Repeats the check of edtCodigoExit for a new row with a typed code, because a check that threw
// there left the code in place. A code of 0 passes, since antesDoPost replaces it.
bool TfrmEstoque_Mov_Tipo::validar()
{
    const bool inserindo = cdsMovTipo->state() == db::DataSet::State::Insert;
    if (inserindo && !ckbNum->isChecked() && codigoDigitado() > 0) {
        QString recusa;
        try {
            recusa = RecusaCodigoTipo(codigoDigitado(), true, 0);
        } catch (const std::exception& e) {
            MessageService::error(legenda(), QString::fromUtf8(e.what()));
            return false;
        }
        if (!recusa.isEmpty()) {
            MessageService::warning(legenda(), recusa);
            edtCodigo->setFocus();
            return false;
        }
    }
    // Settled once more against the row's own type, so the saved flag does not depend on
    // RgTipoClick having run.
    cdsMovTipo->setValue(QStringLiteral("EMT_INVENTARIO_FINAL"),
                         InventarioFinal(cdsMovTipo->value(QStringLiteral("EMT_TIPO")).toString(),
                                         cdsMovTipo->value(QStringLiteral("EMT_INVENTARIO_FINAL")).toString()));
    return true;
}

// The number is drawn just before the post, not when the new row is opened, so an abandoned row
// uses none. Typed codes above 0 are kept.
void TfrmEstoque_Mov_Tipo::antesDoPost(db::Transaction&)
{
    if (cdsMovTipo->state() == db::DataSet::State::Insert &&
        cdsMovTipo->value(QStringLiteral("EMT_REGISTRO")).toInt() == 0)
        cdsMovTipo->setValue(QStringLiteral("EMT_REGISTRO"), ProximoCodigoTipoMovimento());
    gravado_ = cdsMovTipo->value(QStringLiteral("EMT_REGISTRO"));
}

// Relies on antesDoPost having stored the key, and returns the same value for new and edited rows.
QVariant TfrmEstoque_Mov_Tipo::chaveAposGravar(bool)
{
    return gravado_;
}

// Asks before the delete whether the type is in use, so the user gets the specific reason instead
// of the general text of mostrarFalhaExcluir.
bool TfrmEstoque_Mov_Tipo::podeExcluir()
{
    if (!TipoMovimentoEmUso(cdsMovTipo->value(QStringLiteral("EMT_REGISTRO")).toInt()))
        return true;
    MessageService::error(legenda(), QString::fromUtf8(kIntegridadeTipo));
    return false;
}

// An unset pesquisaTipo counts as a blank answer, and blank becomes an invalid QVariant, not code
// 0.
QVariant TfrmEstoque_Mov_Tipo::pesquisar()
{
    const QString codigo = pesquisaTipo ? pesquisaTipo().trimmed() : QString();
    // A blank answer leaves the shown type as it was.
    return codigo.isEmpty() ? QVariant() : QVariant(codigo.toInt());
}

// Tells a duplicate key from other failures by the error text: "PRIMARY" in exactly that case,
// "unique" in any case. Other errors get the general message without their text.
void TfrmEstoque_Mov_Tipo::mostrarFalhaGravar(bool, const QString& erro)
{
    // A code another workstation took meanwhile fails at the key: say so.
    if (erro.contains(QLatin1String("PRIMARY")) || erro.contains(QLatin1String("unique"), Qt::CaseInsensitive))
        MessageService::error(legenda(), kCodigoJaAtribuido);
    else
        MessageService::error(legenda(), QString::fromUtf8("Erro na gravação."));
}

void TfrmEstoque_Mov_Tipo::mostrarFalhaExcluir(const QString&)
{
    MessageService::error(legenda(), QString::fromUtf8("Não foi possível Excluir este registro no momento."));
}

}  // namespace kv::stock
