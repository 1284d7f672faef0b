/*
 * Edits the withheld tax records of accounts payable on top of the common registry form. Plain
 * values are bound straight to QuImpostos, while the two expenses and the supplier are stored as
 * keys but typed and shown as codes, so the form translates them by hand in both directions.
 * Leaving a code field or picking from a search looks the code up and, during an edit, writes its
 * key to the record. When a record is browsed, the keys are turned back into codes and names.
 * Validation runs over the shown texts and stores the typed amounts as numbers.
 */
#include "registries/forms/TFrmImposto_CPagar.h"

#include "common/ConfiguracaoEmpresa.h"
#include "db/DataSet.h"
#include "db/forms/FieldBinder.h"
#include "registries/CodeTableQueries.h"
#include "registries/LinkedCompanyScope.h"
#include "registries/WithheldTaxRules.h"
#include "registries/forms/CodeTableSearches.h"
#include "ui/RegistryRecord.h"
#include "ui/SearchPresets.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

namespace kv::registries {

namespace {

const char* const kLegenda = "KvMarlo";

// Creates a named child control. The text is applied to buttons and labels only; for a QLineEdit
// it is ignored, so edits start empty.
template <typename W> W* criar(QWidget* pai, const char* nome, const QString& texto = {})
{
    auto* w = new W(pai);
    w->setObjectName(QString::fromLatin1(nome));
    if constexpr (!std::is_same_v<W, QLineEdit>)
        w->setText(texto);
    return w;
}

}  // namespace

TFrmImposto_CPagar::TFrmImposto_CPagar(QWidget* parent)
    : TKvRegistryForm(QStringLiteral("FrmImposto_CPagar"), parent)
{
    setWindowTitle(QStringLiteral("Cadastro de Impostos Contas Pagar"));
    PaCoPadrao->setTabText(0, QString::fromUtf8("Padrão"));
    setLegendaFixa(QString::fromLatin1(kLegenda));
    auto* g = new QGridLayout(TaShPadrao);
    EdDespesa = criar<QLineEdit>(TaShPadrao, "EdDespesa");
    EdNovaDespesa = criar<QLineEdit>(TaShPadrao, "EdNovaDespesa");
    for (QLineEdit* e : {EdDespesa, EdNovaDespesa}) {
        // The point is a fixed character of the mask, so an unfilled code reads as "." and
        // isEmpty() would be false. DespesaExit therefore asks codigoVazio instead.
        e->setInputMask(QStringLiteral("999\\.999;_"));
        e->setMaximumWidth(80);
    }
    SbDespesa = criar<QToolButton>(TaShPadrao, "SbDespesa", QStringLiteral("..."));
    SbNovaDespesa = criar<QToolButton>(TaShPadrao, "SbNovaDespesa", QStringLiteral("..."));
    LbDespesa = criar<QLabel>(TaShPadrao, "LbDespesa");
    LbNovaDespesa = criar<QLabel>(TaShPadrao, "LbNovaDespesa");
    DBEdCodRecolhimento = criar<QLineEdit>(TaShPadrao, "DBEdCodRecolhimento");
    DBEdCodRecolhimento->setMaxLength(10);
    DBEdPercentual = criar<QLineEdit>(TaShPadrao, "DBEdPercentual");
    DBEdValRecolhimentoGuia = criar<QLineEdit>(TaShPadrao, "DBEdValRecolhimentoGuia");
    DBEdValLimiteBaseCalc = criar<QLineEdit>(TaShPadrao, "DBEdValLimiteBaseCalc");
    auto* calculo = new QGroupBox(QString::fromUtf8(" Cálculo de operação por ... "), TaShPadrao);
    auto* lc = new QVBoxLayout(calculo);
    RbNotaFiscal =
        criar<QRadioButton>(calculo, "RbNotaFiscal", QStringLiteral("Nota Fiscal (INSS, IRRF ou ISS)"));
    RbTotalMes = criar<QRadioButton>(calculo, "RbTotalMes",
                                     QString::fromUtf8("Total operações no mês (PIS / COFINS)"));
    lc->addWidget(RbNotaFiscal);
    lc->addWidget(RbTotalMes);
    // A separate parent from the calculation box matters: radio buttons exclude their siblings, so
    // with one shared parent choosing a guide would clear the calculation type.
    auto* guias = new QGroupBox(QStringLiteral(" Guias..."), TaShPadrao);
    auto* lg = new QVBoxLayout(guias);
    RbDarf = criar<QRadioButton>(guias, "RbDarf", QStringLiteral("DARF"));
    RbGps = criar<QRadioButton>(guias, "RbGps", QStringLiteral("GPS"));
    RbDarm = criar<QRadioButton>(guias, "RbDarm", QStringLiteral("DARM"));
    lg->addWidget(RbDarf);
    lg->addWidget(RbGps);
    lg->addWidget(RbDarm);
    EdFornecedor = criar<QLineEdit>(TaShPadrao, "EdFornecedor");
    EdFornecedor->setMaxLength(5);
    EdFornecedor->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,5}")), EdFornecedor));
    EdFornecedor->setMaximumWidth(80);
    SbFornecedor = criar<QToolButton>(TaShPadrao, "SbFornecedor", QStringLiteral("..."));
    LbFornecedor = criar<QLabel>(TaShPadrao, "LbFornecedor");

    int l = 0;
    g->addWidget(new QLabel(QString::fromUtf8("Código Despesa (retenção)"), TaShPadrao), l, 0);
    g->addWidget(EdDespesa, l, 1);
    g->addWidget(SbDespesa, l, 2);
    g->addWidget(LbDespesa, l++, 3);
    g->addWidget(new QLabel(QString::fromUtf8("Código Despesa (recolhimento)"), TaShPadrao), l, 0);
    g->addWidget(EdNovaDespesa, l, 1);
    g->addWidget(SbNovaDespesa, l, 2);
    g->addWidget(LbNovaDespesa, l++, 3);
    g->addWidget(new QLabel(QString::fromUtf8("Cód. Recolhimento \n(DARF/GPS)"), TaShPadrao), l, 0);
    g->addWidget(DBEdCodRecolhimento, l++, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Percentual\nTributo "), TaShPadrao), l, 0);
    g->addWidget(DBEdPercentual, l++, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Valor Recolhimento\nGuia Superior"), TaShPadrao), l, 0);
    g->addWidget(DBEdValRecolhimentoGuia, l++, 1, 1, 2);
    g->addWidget(new QLabel(QString::fromUtf8("Valor Mínimo\nBase Cálculo"), TaShPadrao), l, 0);
    g->addWidget(DBEdValLimiteBaseCalc, l++, 1, 1, 2);
    // Both boxes share one row, this one over columns 0 and 1 and the guides over 2 and 3, so l
    // advances only after the second.
    g->addWidget(calculo, l, 0, 1, 2);
    g->addWidget(guias, l++, 2, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Fornecedor"), TaShPadrao), l, 0);
    g->addWidget(EdFornecedor, l, 1);
    g->addWidget(SbFornecedor, l, 2);
    g->addWidget(LbFornecedor, l++, 3);
    // l now points past the last used row, and that empty row takes the spare height so the fields
    // stay together at the top.
    g->setRowStretch(l, 1);
    g->setColumnStretch(3, 1);

    QuImpostos = criarQuImpostos(this);
    // Only these four values are bound. The expense and supplier edits show codes while the record
    // holds keys, so a direct binding would display or store the wrong value.
    new db::FieldBinder(QuImpostos, QStringLiteral("IP_COD_RECOLHIMENTO"), DBEdCodRecolhimento);
    new db::FieldBinder(QuImpostos, QStringLiteral("IP_PERCENTUAL"), DBEdPercentual);
    new db::FieldBinder(QuImpostos, QStringLiteral("VAL_RECOLHIMENTO_GUIA"), DBEdValRecolhimentoGuia);
    new db::FieldBinder(QuImpostos, QStringLiteral("VAL_LIMITE_BASE_CALC"), DBEdValLimiteBaseCalc);
    // Ties a radio button to one letter of a field. It listens to clicked, which setChecked does
    // not emit, so mostrarRadios can refresh the buttons without writing to the record. The
    // captured pointers are string literals and outlive the connection.
    const auto radio = [this](QRadioButton* r, const char* campo, const char* valor) {
        connect(r, &QRadioButton::clicked, this, [this, campo, valor] {
            if (QuImpostos->isEditing())
                QuImpostos->setValue(QString::fromLatin1(campo), QString::fromLatin1(valor));
        });
    };
    radio(RbNotaFiscal, "FLG_CALC_TIPO_OPER", "N");
    radio(RbTotalMes, "FLG_CALC_TIPO_OPER", "M");
    radio(RbDarf, "FLG_TIPO_GUIAS", "D");
    radio(RbGps, "FLG_TIPO_GUIAS", "G");
    radio(RbDarm, "FLG_TIPO_GUIAS", "M");
    for (QLineEdit* e : {DBEdPercentual, DBEdValRecolhimentoGuia, DBEdValLimiteBaseCalc})
        e->installEventFilter(this);
    for (QLineEdit* e : {EdDespesa, EdNovaDespesa}) {
        connect(e, &QLineEdit::editingFinished, this, [this, e] { DespesaExit(e); });
        registrarPesquisaF2(e, [this, e] { DespesaPesquisa(e); });
    }
    connect(SbDespesa, &QToolButton::clicked, this, [this] { DespesaPesquisa(EdDespesa); });
    connect(SbNovaDespesa, &QToolButton::clicked, this, [this] { DespesaPesquisa(EdNovaDespesa); });
    connect(EdFornecedor, &QLineEdit::editingFinished, this, &TFrmImposto_CPagar::EdFornecedorExit);
    connect(SbFornecedor, &QToolButton::clicked, this, &TFrmImposto_CPagar::SbFornecedorClick);
    registrarPesquisaF2(EdFornecedor, [this] { SbFornecedorClick(); });
    // The inherited delete handler is removed first; with both connected, one click would run two
    // deletions.
    disconnect(TBtnExcluir, &QToolButton::clicked, this, &TKvRegistryForm::TBtnExcluirClick);
    connect(TBtnExcluir, &QToolButton::clicked, this, &TFrmImposto_CPagar::ExcluirClick);
    // The code edits and their labels are not bound to the record, so cancelling has to clear them
    // explicitly.
    connect(BtnCancelar, &QPushButton::clicked, this, &TFrmImposto_CPagar::limpar);

    // The tool bar follows the user's own rights on this form.
    setDireitosProprios(true);
    setPrimeiroCampo(EdDespesa);
    setDataSet(QuImpostos);
    // Opening comes last, when the controls, bindings and connections that show the record are in
    // place.
    abrirVazio();
}

// Used by both the typed lookup and the search, so the two look for suppliers under the same
// company.
QString TFrmImposto_CPagar::empresaFornecedores() const
{
    return ui::empresaDoCadastro(configuracaoEmpresa().EM_FORNECEDORCOD);
}

// Turns a typed point into a comma in the three amount fields, so "1.5" is entered as "1,5". The
// replacement event passes through this filter again, but its text is no longer a point, so it
// goes on to the field and does not loop.
bool TFrmImposto_CPagar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress &&
        (watched == DBEdPercentual || watched == DBEdValRecolhimentoGuia ||
         watched == DBEdValLimiteBaseCalc)) {
        auto* tecla = static_cast<QKeyEvent*>(event);
        if (tecla->text() == QLatin1String(".")) {
            QKeyEvent virgula(QEvent::KeyPress, Qt::Key_Comma, tecla->modifiers(), QStringLiteral(","));
            // sendEvent delivers before returning, which is why the event can live on the stack.
            QApplication::sendEvent(watched, &virgula);
            return true;
        }
    }
    return TKvRegistryForm::eventFilter(watched, event);
}

// Empties only the controls that show translated keys. It does not touch QuImpostos, so the stored
// keys stay as they are.
void TFrmImposto_CPagar::limpar()
{
    for (QLineEdit* e : {EdDespesa, EdNovaDespesa, EdFornecedor})
        e->clear();
    for (QLabel* l : {LbDespesa, LbNovaDespesa, LbFornecedor})
        l->clear();
}

// Sets the buttons from the record's letters; without a record, or with an unknown letter, the
// group is left with nothing checked. "M" occurs in both fields: it is the monthly total in
// FLG_CALC_TIPO_OPER and DARM in FLG_TIPO_GUIAS.
void TFrmImposto_CPagar::mostrarRadios()
{
    const bool temRegistro = QuImpostos->isOpen() && !QuImpostos->isEmpty();
    const QString calculo =
        temRegistro ? QuImpostos->value(QStringLiteral("FLG_CALC_TIPO_OPER")).toString() : QString();
    const QString guia =
        temRegistro ? QuImpostos->value(QStringLiteral("FLG_TIPO_GUIAS")).toString() : QString();
    // Qt refuses to uncheck the checked button of an exclusive group, so without this the previous
    // record's choice would remain when the new one has none. Exclusion is restored once all five
    // are set.
    for (QRadioButton* r : {RbNotaFiscal, RbTotalMes, RbDarf, RbGps, RbDarm})
        r->setAutoExclusive(false);
    RbNotaFiscal->setChecked(calculo == QLatin1String("N"));
    RbTotalMes->setChecked(calculo == QLatin1String("M"));
    RbDarf->setChecked(guia == QLatin1String("D"));
    RbGps->setChecked(guia == QLatin1String("G"));
    RbDarm->setChecked(guia == QLatin1String("M"));
    for (QRadioButton* r : {RbNotaFiscal, RbTotalMes, RbDarf, RbGps, RbDarm})
        r->setAutoExclusive(true);
}

void TFrmImposto_CPagar::atualizarRotulos()
{
    mostrarRadios();
    // During an edit the codes belong to the user, and refreshing them from the record would
    // overwrite text not yet looked up. The radio buttons are refreshed in every case.
    if (QuImpostos->isEditing() || !QuImpostos->isOpen() || QuImpostos->isEmpty())
        return;
    // Must precede the lookups, since a key that is not found writes nothing and would otherwise
    // leave the previous record's code and name on screen.
    limpar();
    try {
        // Translates a stored expense key into the code for the edit and the description for the
        // label.
        const auto mostrar = [this](const char* campo, QLineEdit* edit, QLabel* nome) {
            if (const auto d = WithheldTaxRules::despesaPorRegistro(
                    QuImpostos->value(QString::fromLatin1(campo)).toInt())) {
                edit->setText(d->codigo);
                nome->setText(d->descricao);
            }
        };
        mostrar("DS_REGISTRO", EdDespesa, LbDespesa);
        mostrar("DS_NOVA_DESPESA", EdNovaDespesa, LbNovaDespesa);
        mostrarFornecedor();
    } catch (const std::exception& e) {
        MessageService::error(legenda(), QString::fromUtf8(e.what()));
    }
}

// A new record starts as a calculation by invoice with a DARF guide. mostrarRadios reads the
// letters back from QuImpostos, so it has to follow the two setValue calls.
void TFrmImposto_CPagar::novoRegistro()
{
    QuImpostos->setValue(QStringLiteral("FLG_CALC_TIPO_OPER"), QStringLiteral("N"));
    QuImpostos->setValue(QStringLiteral("FLG_TIPO_GUIAS"), QStringLiteral("D"));
    limpar();
    mostrarRadios();
}

void TFrmImposto_CPagar::buscarDespesa(QLineEdit* edit)
{
    // This one test selects the label and the field together, so the withholding and the payment
    // expense cannot be mixed up. An edit other than EdDespesa counts as the payment one.
    const bool retencao = edit == EdDespesa;
    QLabel* nome = retencao ? LbDespesa : LbNovaDespesa;
    const QString campo = retencao ? QStringLiteral("DS_REGISTRO") : QStringLiteral("DS_NOVA_DESPESA");
    try {
        const auto despesa = WithheldTaxRules::despesaPorCodigo(
            ui::empresaDoCadastro(configuracaoEmpresa().EM_RECDESPCOD), edit->text());
        if (!despesa) {
            MessageService::error(legenda(), QString::fromUtf8("Despesa não cadastrada."));
            return;
        }
        nome->setText(despesa->descricao);
        if (QuImpostos->isEditing()) {
            // The record receives the expense's key, not the code that was typed.
            QuImpostos->setValue(campo, despesa->registro);
        } else if (QuImpostos->isOpen() && !QuImpostos->isEmpty()) {
            // Browsing: the edit shows the row's own expense.
            if (const auto propria = WithheldTaxRules::despesaPorRegistro(QuImpostos->value(campo).toInt()))
                edit->setText(propria->codigo);
        }
    } catch (const std::exception& e) {
        MessageService::error(legenda(), QString::fromUtf8(e.what()));
    }
}

// A blank code is not an error on leaving the field; validar reports it when the record is
// checked.
void TFrmImposto_CPagar::DespesaExit(QLineEdit* edit)
{
    if (!WithheldTaxRules::codigoVazio(edit->text()))
        buscarDespesa(edit);
}

void TFrmImposto_CPagar::DespesaPesquisa(QLineEdit* edit)
{
    QString codigo;
    PesquisaDespesa(ui::empresaDoCadastro(configuracaoEmpresa().EM_RECDESPCOD), &codigo);
    if (codigo.isEmpty())
        return;
    // Rebuilds the code as three digits, a point and three digits, whether or not the search
    // returned the point. "123.456" has 7 characters, so the second part starts at 4; "123456" has
    // 6, so it starts at 3. Both give "123.456".
    edit->setText(codigo.left(3) + QLatin1Char('.') + codigo.mid(codigo.size() > 6 ? 4 : 3, 3));
    // setText does not emit editingFinished, so the lookup that fills the label and stores the key
    // is called here.
    buscarDespesa(edit);
}

// Shows the supplier whose key is in CFCODIGO. With no record, a blank key or an unknown supplier
// it changes nothing, so a caller that needs empty controls must clear them beforehand.
void TFrmImposto_CPagar::mostrarFornecedor()
{
    const QVariant codigo = QuImpostos->isOpen() && !QuImpostos->isEmpty()
                                ? QuImpostos->value(QStringLiteral("CFCODIGO"))
                                : QVariant();
    if (codigo.isNull() || codigo.toString().trimmed().isEmpty())
        return;
    if (const auto f = WithheldTaxRules::fornecedorPorCodigo(codigo.toInt())) {
        EdFornecedor->setText(f->reduzido);
        LbFornecedor->setText(f->razao);
    }
}

void TFrmImposto_CPagar::EdFornecedorExit()
{
    // When focus leaves the edit, this is already the control receiving it. Going to Cancel or
    // Exit skips the check, so a bad code does not hold up someone abandoning the edit.
    QWidget* destino = QApplication::focusWidget();
    if (destino == BtnCancelar || destino == BtnSair || !QuImpostos->isEditing())
        return;
    const QString texto = EdFornecedor->text().trimmed();
    if (texto.isEmpty()) {
        // An emptied field removes the supplier from the record by storing null.
        QuImpostos->setValue(QStringLiteral("CFCODIGO"), QVariant());
        LbFornecedor->clear();
        return;
    }
    const QString reduzido = WithheldTaxRules::reduzido(texto);
    // The normalised code is shown and also used for the search, so the screen matches what was
    // looked up.
    EdFornecedor->setText(reduzido);
    LbFornecedor->clear();
    try {
        const auto f = WithheldTaxRules::fornecedorPorReduzido(empresaFornecedores(), reduzido);
        // An unknown code stores null, so the record does not keep the earlier supplier's key
        // beside a different code.
        QuImpostos->setValue(QStringLiteral("CFCODIGO"), f ? QVariant(f->codigo) : QVariant());
        if (!f) {
            MessageService::warning(legenda(), QStringLiteral("Fornecedor não cadastrado."));
            EdFornecedor->setFocus();
            return;
        }
        LbFornecedor->setText(f->razao);
    } catch (const std::exception& e) {
        MessageService::error(legenda(), QString::fromUtf8(e.what()));
    }
}

void TFrmImposto_CPagar::SbFornecedorClick()
{
    // Picking a supplier changes the record, so outside an edit the search does not open.
    if (!QuImpostos->isEditing())
        return;
    QString reduzido;
    QString codigo;
    {
        // Suppliers of the supplier registries the user's companies use.
        const LinkedCompanyScope escopo(LinkedCompanyScope::Registro::Fornecedores);
        // The scope object lives only inside this block, so the wider company range ends as soon
        // as the search returns.
        codigo =
            PesquisaFornecedorReduzido(empresaFornecedores(), QStringLiteral("frmCadFornecedor"), &reduzido);
    }
    if (codigo.isEmpty())
        return;
    // The key is stored first because mostrarFornecedor reads it from the record to find the name.
    QuImpostos->setValue(QStringLiteral("CFCODIGO"), codigo.toInt());
    EdFornecedor->setText(reduzido);
    mostrarFornecedor();
}

// Checks the two expenses, the supplier and the percentage. If something is missing, it shows the
// message, moves focus to the field concerned and returns false; otherwise it stores the amounts
// and returns true.
bool TFrmImposto_CPagar::validar()
{
    const WithheldTaxRules::Falta falta = WithheldTaxRules::faltando(
        {EdDespesa->text(), EdNovaDespesa->text(), EdFornecedor->text(), DBEdPercentual->text()});
    if (falta == WithheldTaxRules::Falta::Nenhuma) {
        // Amounts are typed with the decimal comma.
        for (const auto& [edit, campo] : {std::pair{DBEdPercentual, "IP_PERCENTUAL"},
                                          std::pair{DBEdValRecolhimentoGuia, "VAL_RECOLHIMENTO_GUIA"},
                                          std::pair{DBEdValLimiteBaseCalc, "VAL_LIMITE_BASE_CALC"}}) {
            // The amounts are parsed from the text on screen and written to the record as numbers.
            // A text that yields no value is stored as null rather than zero.
            const auto valor = WithheldTaxRules::percentual(edit->text());
            if (valor)
                QuImpostos->setValue(QString::fromLatin1(campo), *valor);
            else
                QuImpostos->setValue(QString::fromLatin1(campo), QVariant());
        }
        return true;
    }
    MessageService::error(legenda(), WithheldTaxRules::mensagem(falta));
    QWidget* campo = nullptr;
    switch (falta) {
    case WithheldTaxRules::Falta::Retencao:
        campo = EdDespesa;
        break;
    case WithheldTaxRules::Falta::Recolhimento:
        campo = EdNovaDespesa;
        break;
    case WithheldTaxRules::Falta::Fornecedor:
        campo = EdFornecedor;
        break;
    // Of the four checked texts only the percentage is left for this branch.
    default:
        campo = DBEdPercentual;
    }
    campo->setFocus();
    return false;
}

void TFrmImposto_CPagar::aposGravar(bool)
{
    // The saved record's codes are cleared whatever the argument says, as no binding does it for
    // them.
    limpar();
}

void TFrmImposto_CPagar::ExcluirClick()
{
    // Deletion needs a current record and is ignored while one is being edited or inserted.
    if (!QuImpostos->isOpen() || QuImpostos->isEmpty() || QuImpostos->isEditing())
        return;
    if (MessageService::question(legenda(), QStringLiteral("Deseja excluir este registro?")) !=
        MessageButton::Yes)
        return;
    try {
        ui::RegistryRecord::excluir(*QuImpostos);
    } catch (const std::exception& e) {
        MessageService::error(legenda(), QString::fromUtf8(e.what()));
        // A failed deletion returns before the form is cleared, so the record stays on screen.
        // Only a successful one goes on to the empty state.
        return;
    }
    limpar();
    abrirVazio();
}

// Returns the chosen record's key as an integer. The codes and names on screen are cleared
// whatever the search gives back.
QVariant TFrmImposto_CPagar::pesquisar()
{
    const int chave = ui::RegistryRecord::chaveInteira(PesquisaImpostoContasPagar());
    limpar();
    return chave;
}

TFrmImposto_CPagar::~TFrmImposto_CPagar()
{
    // Closed while the form's own slots and labels still exist.
    QuImpostos->close();
}

}  // namespace kv::registries
