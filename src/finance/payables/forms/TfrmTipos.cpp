/*
 * Edits the title types through a registry form over one dataset, QuTipos. Plain columns are tied
 * to their widgets by FieldBinder, while the company, the payment kind and the value range are
 * carried by hand between widgets and row. The dataset's scrolled signal repaints the hand-carried
 * values and its stateChanged signal applies the flag rules again. Leaving a field normalises and
 * checks it, validar repeats those checks for the save, and antesDoPost gives a new row its
 * company. Searching, cancelling and deleting replace or follow the base form's own handlers.
 */
#include "finance/payables/forms/TfrmTipos.h"

#include "common/ConfiguracaoEmpresa.h"
#include "db/DataSet.h"
#include "db/DatabaseError.h"
#include "db/forms/FieldBinder.h"
#include "finance/bank/BankAccountRules.h"
#include "finance/payables/TitleTypeRules.h"
#include "ui/forms/IgnorarValidacao.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/NamedWidgets.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QIntValidator>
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

namespace kv::finance::payables {

namespace {

QString empresaConfigurada()
{
    return configuracaoEmpresa().CECODEMP;
}

QString buscarEmpresa()
{
    QString codigo, registro;
    ui::PesquisaEmpresa(QStringLiteral("TfrmCadEmpresa"), codigo, registro);
    return codigo;
}

// Prefers the register to the code when the search gives both; pesquisar then splits the text into
// key and company.
QString buscarTipo()
{
    QString codigo, registro;
    ui::PesquisaTipo(QStringLiteral("TfrmTipos"), codigo, empresaConfigurada(), QStringLiteral("S"),
                     registro);
    return registro.isEmpty() ? codigo : registro;
}

}  // namespace

// The two searches start with the real dialogs and can be replaced from outside; one left empty
// counts as a cancelled search. Widgets come first, then the dataset and its bindings, then the
// signals, since each step uses what the one before created.
TfrmTipos::TfrmTipos(QWidget* parent)
    : TKvRegistryForm(QStringLiteral("frmTipos"), parent), pesquisaEmpresa(&buscarEmpresa), pesquisaTipo(&buscarTipo)
{
    setWindowTitle(QStringLiteral("Tipos"));
    PaCoPadrao->setTabText(0, QStringLiteral("Tipos"));
    auto* g = new QGridLayout(TaShPadrao);
    EdEmpresa = ui::namedWidget<QLineEdit>(TaShPadrao, "EdEmpresa");
    EdEmpresa->setMaxLength(4);
    EdEmpresa->setMaximumWidth(60);
    SbEmpresa = ui::namedWidget<QToolButton>(TaShPadrao, "SbEmpresa");
    SbEmpresa->setText(QStringLiteral("..."));
    LbEmpresa = ui::namedWidget<QLabel>(TaShPadrao, "LbEmpresa");
    DBEdCodigo = ui::namedWidget<QLineEdit>(TaShPadrao, "DBEdCodigo");
    DBEdCodigo->setMaxLength(4);
    DBEdCodigo->setMaximumWidth(60);
    DBEdDescricao = ui::namedWidget<QLineEdit>(TaShPadrao, "DBEdDescricao");
    DBEdDescricao->setMaxLength(40);

    pagamentos_ = new QButtonGroup(this);
    pagamentos_->setExclusive(false);  // the two groups are cleared by hand
    // The button ids are the very values stored in TP_PAGAMENTO, counted on from primeiro: in the
    // first group, which starts at 1, the option at index 2 gets id 3 and the name RbPagamento3.
    // The first list must therefore end below primeiroTributo, or two buttons would share one
    // value. Inserting an option in the middle changes what the stored numbers after it show.
    const auto grupo = [this](const char* nome, const QString& titulo, const QStringList& opcoes, int primeiro) {
        auto* box = ui::namedWidget<QGroupBox>(TaShPadrao, nome);
        box->setTitle(titulo);
        auto* l = new QVBoxLayout(box);
        for (int i = 0; i < opcoes.size(); ++i) {
            auto* r = new QRadioButton(opcoes[i], box);
            r->setObjectName(QStringLiteral("RbPagamento%1").arg(primeiro + i));
            // An exclusive radio button can't be unchecked by code while it is the only one
            // checked; mostrarPagamento needs that to show a row with no payment kind.
            r->setAutoExclusive(false);
            pagamentos_->addButton(r, primeiro + i);
            l->addWidget(r);
        }
        return box;
    };
    RgTipoPagamento = grupo("RgTipoPagamento", QStringLiteral("Tipo pagamento"), TitleTypeRules::tiposPagamento(), 1);
    RgTributos = grupo("RgTributos", QStringLiteral("Tributos"), TitleTypeRules::tributos(),
                       TitleTypeRules::primeiroTributo);

    auto* valores = ui::namedWidget<QGroupBox>(TaShPadrao, "GbValores");
    valores->setTitle(QStringLiteral("Valores Permitidos "));
    auto* lv = new QGridLayout(valores);
    EdVlrInicial = ui::namedWidget<QLineEdit>(valores, "EdVlrInicial");
    EdVlrFinal = ui::namedWidget<QLineEdit>(valores, "EdVlrFinal");
    for (QLineEdit* e : {EdVlrInicial, EdVlrFinal}) {
        e->setAlignment(Qt::AlignRight);
        e->setMaximumWidth(120);
        // Limits only the characters; the text becomes a number in valorExit, when the field is
        // left.
        e->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.,]*")), e));
        e->installEventFilter(this);
    }
    lv->addWidget(new QLabel(QStringLiteral("De"), valores), 0, 0);
    lv->addWidget(EdVlrInicial, 0, 1);
    lv->addWidget(new QLabel(QString::fromUtf8("Até"), valores), 0, 2);
    lv->addWidget(EdVlrFinal, 0, 3);

    DBChBaixaAutomatica = ui::namedCheckBox(TaShPadrao, "DBChBaixaAutomatica", QString::fromUtf8("Baixa automática"));
    DBChMovBancaria = ui::namedCheckBox(TaShPadrao, "DBChMovBancaria", QString::fromUtf8("Gerar Movimento Bancário"));
    DBChDebPendentes = ui::namedCheckBox(TaShPadrao, "DBChDebPendentes", QString::fromUtf8("Deixar Débitos Pendentes"));
    DBChCrePendentes = ui::namedCheckBox(TaShPadrao, "DBChCrePendentes", QString::fromUtf8("Deixar Créditos Pendentes"));
    DBChAltDataPagComp = ui::namedCheckBox(TaShPadrao, "DBChAltDataPagComp", QStringLiteral("Informar Datas de Baixa"));
    DBChDiasForaSemana = ui::namedCheckBox(TaShPadrao, "DBChDiasForaSemana", QStringLiteral("Fora Semana"));
    DBEdDiasVencimento = ui::namedWidget<QLineEdit>(TaShPadrao, "DBEdDiasVencimento");
    DBEdDiasVencimento->setValidator(new QIntValidator(0, 9999, DBEdDiasVencimento));
    DBEdDiasVencimento->setMaximumWidth(60);

    // l is the current grid row: the last widget of each row advances it with l++, so a new widget
    // must go before that one or take over the increment.
    int l = 0;
    g->addWidget(new QLabel(QStringLiteral("Empresa"), TaShPadrao), l, 0);
    g->addWidget(EdEmpresa, l, 1);
    g->addWidget(SbEmpresa, l, 2);
    g->addWidget(LbEmpresa, l++, 3, 1, 3);
    g->addWidget(new QLabel(QString::fromUtf8("Código"), TaShPadrao), l, 0);
    g->addWidget(DBEdCodigo, l++, 1, 1, 2);
    g->addWidget(new QLabel(QString::fromUtf8("Descrição"), TaShPadrao), l, 0);
    g->addWidget(DBEdDescricao, l++, 1, 1, 5);
    g->addWidget(RgTipoPagamento, l, 0, 1, 3);
    g->addWidget(RgTributos, l++, 3, 1, 3);
    g->addWidget(valores, l++, 0, 1, 6);
    g->addWidget(DBChBaixaAutomatica, l, 0, 1, 3);
    g->addWidget(DBChMovBancaria, l++, 3, 1, 3);
    g->addWidget(DBChDebPendentes, l, 0, 1, 3);
    g->addWidget(DBChCrePendentes, l++, 3, 1, 3);
    g->addWidget(DBChAltDataPagComp, l, 0, 1, 3);
    g->addWidget(DBChDiasForaSemana, l++, 3, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Dias para Vencimento"), TaShPadrao), l, 0, 1, 2);
    g->addWidget(DBEdDiasVencimento, l++, 2);
    g->setRowStretch(l, 1);
    g->setColumnStretch(5, 1);

    QuTipos = TitleTypeRules::criarQuTipos(this);
    // Ties one column to one widget. TP_PAGAMENTO, the two values and CECODEMP aren't bound: one
    // column feeds two groups of buttons, the values need formatting, and the company needs a
    // lookup.
    const auto ligar = [this](const char* campo, auto* w) {
        new db::FieldBinder(QuTipos, QString::fromLatin1(campo), w);
    };
    ligar("TP_CODIGO", DBEdCodigo);
    ligar("TP_DESCRICAO", DBEdDescricao);
    ligar("TP_BAIXA_AUTOMATICA", DBChBaixaAutomatica);
    ligar("CT_MOVBANCARIA", DBChMovBancaria);
    ligar("CT_DEBPENDENTES", DBChDebPendentes);
    ligar("CT_CREPENDENTES", DBChCrePendentes);
    ligar("TP_ALTDATAPAGCOMP", DBChAltDataPagComp);
    ligar("TP_DIASFORASEMANA", DBChDiasForaSemana);
    ligar("TP_DIASVENCIMENTO", DBEdDiasVencimento);

    connect(EdEmpresa, &QLineEdit::editingFinished, this, &TfrmTipos::EdEmpresaExit);
    connect(SbEmpresa, &QToolButton::clicked, this, &TfrmTipos::SbEmpresaClick);
    registrarPesquisaF2(EdEmpresa, [this] { SbEmpresaClick(); });
    connect(DBEdCodigo, &QLineEdit::editingFinished, this, &TfrmTipos::DBEdCodigoExit);
    // idClicked comes from a click and not from setChecked, so the repaint in mostrarPagamento
    // doesn't call escolherPagamento again.
    connect(pagamentos_, &QButtonGroup::idClicked, this, &TfrmTipos::escolherPagamento);
    // clicked doesn't fire when a row being loaded changes the boxes; those cases reach
    // regrasDasFlags through stateChanged and atualizarRotulos.
    for (QCheckBox* c : {DBChMovBancaria, DBChCrePendentes})
        connect(c, &QCheckBox::clicked, this, &TfrmTipos::regrasDasFlags);
    connect(EdVlrInicial, &QLineEdit::editingFinished, this, [this] { valorExit(EdVlrInicial, "TP_VLRINCIAL"); });
    connect(EdVlrFinal, &QLineEdit::editingFinished, this, [this] { valorExit(EdVlrFinal, "TP_VLRFINAL"); });
    // The base's delete and search handlers are taken off before this form's own are connected;
    // otherwise one click would run both.
    disconnect(TBtnExcluir, &QToolButton::clicked, this, &TKvRegistryForm::TBtnExcluirClick);
    disconnect(TBtnLocalizar, &QToolButton::clicked, this, &TKvRegistryForm::TBtnLocalizarClick);
    connect(TBtnLocalizar, &QToolButton::clicked, this, &TfrmTipos::LocalizarClick);
    // After the base's cancel: the form is left empty.
    connect(BtnCancelar, &QPushButton::clicked, this, &TfrmTipos::CancelarClick);
    connect(TBtnExcluir, &QToolButton::clicked, this, &TfrmTipos::ExcluirClick);

    setEmpresaRegistro(empresaConfigurada());
    setPrimeiroCampo(DBEdDescricao);
    setDataSet(QuTipos);
    // Connected before abrirVazio, so signals raised by that opening already reach the labels and
    // the flag rules.
    connect(QuTipos, &db::DataSet::scrolled, this, &TfrmTipos::atualizarRotulos);
    connect(QuTipos, &db::DataSet::stateChanged, this, &TfrmTipos::regrasDasFlags);
    abrirVazio();
}

TfrmTipos::~TfrmTipos()
{
    // Closed while the form is still whole: a signal raised by the close finds its handlers and
    // widgets alive.
    QuTipos->close();
}

// Null when no button has this id, as with 0.
QRadioButton* TfrmTipos::opcaoPagamento(int tipo) const
{
    return qobject_cast<QRadioButton*>(pagamentos_->button(tipo));
}

// A key alone is looked for in the configured company; a key that isn't a number becomes 0.
void TfrmTipos::LocalizarRegistro(const QVariant& chave)
{
    LocalizarRegistro(chave.toInt(), empresaConfigurada());
}

// The company is set before the base looks for the key. With an empty company it stops after the
// lookup and leaves the company fields to the caller, as LocalizarClick relies on. Otherwise they
// are filled from the row found, not from the argument, and both end up empty when there is no
// row.
void TfrmTipos::LocalizarRegistro(int registro, const QString& empresa)
{
    setEmpresaRegistro(empresa);
    TKvRegistryForm::LocalizarRegistro(registro);
    if (empresa.isEmpty())
        return;
    EdEmpresa->setText(QuTipos->isEmpty() ? QString() : QuTipos->value(QStringLiteral("CECODEMP")).toString());
    LbEmpresa->clear();
    EdEmpresaExit();
}

// 0 stands for no row: dataset closed, empty, or a key still null on a new row. ExcluirClick
// relies on it to do nothing.
int TfrmTipos::registroAtual() const
{
    return QuTipos->isOpen() && !QuTipos->isEmpty() ? QuTipos->value(QStringLiteral("TP_REGISTRO")).toInt() : 0;
}

// Repaints what the binders don't cover. A closed or empty dataset counts as null values, so the
// same call also blanks the form after a cancel.
void TfrmTipos::atualizarRotulos()
{
    mostrando_ = true;
    const bool temRegistro = QuTipos->isOpen() && !QuTipos->isEmpty();
    const auto valor = [&](const char* campo) -> std::optional<Decimal> {
        const QVariant v = temRegistro ? QuTipos->value(QString::fromLatin1(campo)) : QVariant();
        if (v.isNull() || !v.isValid())
            return std::nullopt;
        // The column's text has a decimal point and lerValor is given a comma: 1234.5 goes in as
        // 1234,5.
        return TitleTypeRules::lerValor(v.toString().replace(QLatin1Char('.'), QLatin1Char(',')));
    };
    EdVlrInicial->setText(TitleTypeRules::mostrarValor(valor("TP_VLRINCIAL")));
    EdVlrFinal->setText(TitleTypeRules::mostrarValor(valor("TP_VLRFINAL")));
    mostrarPagamento();
    mostrando_ = false;
    // The row may have changed the check boxes without a click, so what is enabled is worked out
    // again.
    regrasDasFlags();
}

void TfrmTipos::mostrarPagamento()
{
    // No row or a null column gives 0, and since the ids start at 1 the loop then clears the
    // buttons. With 3, the button of id 3 is checked and the others, in both groups, are cleared.
    const int tipo = QuTipos->isOpen() && !QuTipos->isEmpty() ? QuTipos->value(QStringLiteral("TP_PAGAMENTO")).toInt() : 0;
    for (QAbstractButton* b : pagamentos_->buttons())
        b->setChecked(pagamentos_->id(b) == tipo);
}

void TfrmTipos::escolherPagamento(int tipo)
{
    // One column holds both groups: choosing in one clears the other.
    if (QuTipos->isEditing())
        QuTipos->setValue(QStringLiteral("TP_PAGAMENTO"), tipo);
    // The click has already toggled the button, so the column is painted back over it. Outside an
    // edit this restores the stored choice; during one, clicking the chosen button again leaves it
    // checked.
    mostrarPagamento();
}

void TfrmTipos::regrasDasFlags()
{
    const bool editando = QuTipos->isEditing();
    // Pending credits and informed dates exclude each other, and the credits win: with both
    // checked, the dates go to "N". Only during an edit, as a row merely shown must not be written
    // to.
    if (editando && DBChCrePendentes->isChecked() && DBChAltDataPagComp->isChecked())
        QuTipos->setValue(QStringLiteral("TP_ALTDATAPAGCOMP"), QStringLiteral("N"));
    const auto h = TitleTypeRules::habilitados(DBChMovBancaria->isChecked(), DBChCrePendentes->isChecked());
    DBChDebPendentes->setEnabled(h.debitosPendentes);
    DBChCrePendentes->setEnabled(h.creditosPendentes);
    DBChAltDataPagComp->setEnabled(h.informarDatas);
}

bool TfrmTipos::eventFilter(QObject* watched, QEvent* event)
{
    // A typed point (the keypad's) is the decimal comma: the points of
    // thousands are the form's own.
    if ((watched == EdVlrInicial || watched == EdVlrFinal) && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->text() == QLatin1String(".")) {
        // Typing 12.5 gives 12,5. Returning true swallows the key; otherwise the field would also
        // receive the point.
        static_cast<QLineEdit*>(watched)->insert(QStringLiteral(","));
        return true;
    }
    return TKvRegistryForm::eventFilter(watched, event);
}

// Moves a typed value into its column and shows it again in the form's format. Text that lerValor
// finds no value in is stored as null, not as zero. Outside an edit neither the column nor the
// text is touched.
void TfrmTipos::valorExit(QLineEdit* edit, const char* campo)
{
    if (!QuTipos->isEditing())
        return;
    const auto valor = TitleTypeRules::lerValor(edit->text());
    QuTipos->setValue(QString::fromLatin1(campo), valor ? QVariant(valor->toString()) : QVariant());
    edit->setText(TitleTypeRules::mostrarValor(valor));
}

void TfrmTipos::SbEmpresaClick()
{
    const QString codigo = pesquisaEmpresa ? pesquisaEmpresa() : QString();
    if (codigo.isEmpty())
        return;
    EdEmpresa->setText(codigo);
    // Setting the text by code doesn't emit editingFinished, so the check and the name lookup are
    // called here.
    EdEmpresaExit();
}

void TfrmTipos::EdEmpresaExit()
{
    const QString digitado = EdEmpresa->text().trimmed();
    if (digitado.isEmpty())
        return;
    // Only an edit normalises the code; while browsing, the text is looked up as it stands.
    if (QuTipos->isEditing())
        EdEmpresa->setText(TitleTypeRules::codigo(digitado));
    // Three outcomes are kept apart: a failed lookup reports the error and keeps the typed code,
    // an unknown company clears the fields and takes the focus back, and a known one shows its
    // name.
    std::optional<QString> razao;
    try {
        razao = bank::BankAccountRules::empresa(EdEmpresa->text());
    } catch (const std::exception& e) {
        MessageService::error(legenda(), QString::fromUtf8(e.what()));
        return;
    }
    if (!razao) {
        MessageService::error(legenda(), QString::fromUtf8("Empresa não Encontrado."));
        EdEmpresa->clear();
        LbEmpresa->clear();
        EdEmpresa->setFocus();
        return;
    }
    LbEmpresa->setText(*razao);
    // The next free code is proposed only while the row has none, so a code already there survives
    // a change of company.
    if (QuTipos->isEditing() && QuTipos->value(QStringLiteral("TP_CODIGO")).toString().trimmed().isEmpty())
        QuTipos->setValue(QStringLiteral("TP_CODIGO"), TitleTypeRules::proximoCodigo(EdEmpresa->text()));
}

void TfrmTipos::DBEdCodigoExit()
{
    if (!QuTipos->isEditing() || ui::IgnorarValidacao(DBEdCodigo))
        return;
    const QString digitado = DBEdCodigo->text().trimmed();
    if (digitado.isEmpty())
        return;
    const QString codigo = TitleTypeRules::codigo(digitado);
    if (codigo.isEmpty()) {
        MessageService::warning(QStringLiteral("Supervisor"), QString::fromUtf8("Tipo Inválido."));
        DBEdCodigo->setFocus();
        return;
    }
    // Stored before the duplicate check, so the normalised code is in the row even when the
    // message appears. The duplicate is only a notice here; validar is what refuses it.
    QuTipos->setValue(QStringLiteral("TP_CODIGO"), codigo);
    try {
        // The row's own key goes along so that its code can be told from another row's; a new row
        // passes 0.
        if (TitleTypeRules::codigoCadastrado(EdEmpresa->text().trimmed(), codigo, registroAtual())) {
            MessageService::information(legenda(), QString::fromUtf8("Este tipo já foi cadastrado nesta empresa."));
            DBEdCodigo->setFocus();
        }
    } catch (const std::exception& e) {
        MessageService::error(legenda(), QString::fromUtf8(e.what()));
    }
}

void TfrmTipos::novoRegistro()
{
    TitleTypeRules::preencherNovo(*QuTipos);
    EdEmpresa->clear();
    LbEmpresa->clear();
    atualizarRotulos();
    // The company comes first because leaving it is what proposes the code.
    EdEmpresa->setFocus();
}

// Stops at the first failure with its message, and an exception also refuses the save. Only a new
// row takes the company from the edit; an existing one uses its own CECODEMP, since aposGravar
// empties the edit while the row may still be shown.
bool TfrmTipos::validar()
{
    // The company and code exits may have been skipped (a button clicked
    // straight from another field): the save checks them again.
    const QString empresa = QuTipos->state() == db::DataSet::State::Insert
                                ? TitleTypeRules::codigo(EdEmpresa->text())
                                : QuTipos->value(QStringLiteral("CECODEMP")).toString();
    try {
        // The empty test comes first, so no lookup is made for a blank company.
        if (empresa.isEmpty() || !bank::BankAccountRules::empresa(empresa)) {
            MessageService::error(legenda(), QString::fromUtf8("Empresa não Encontrado."));
            EdEmpresa->setFocus();
            return false;
        }
        const QString codigo = TitleTypeRules::codigo(DBEdCodigo->text());
        if (codigo.isEmpty()) {
            MessageService::warning(QStringLiteral("Supervisor"), QString::fromUtf8("Tipo Inválido."));
            DBEdCodigo->setFocus();
            return false;
        }
        QuTipos->setValue(QStringLiteral("TP_CODIGO"), codigo);
        if (TitleTypeRules::codigoCadastrado(empresa, codigo, registroAtual())) {
            MessageService::error(legenda(), QString::fromUtf8("Este tipo já foi cadastrado nesta empresa."));
            DBEdCodigo->setFocus();
            return false;
        }
    } catch (const std::exception& e) {
        MessageService::error(legenda(), QString::fromUtf8(e.what()));
        return false;
    }
    // Clicking straight to the save may also have skipped these exits; without the calls the last
    // typed values would not reach the row.
    valorExit(EdVlrInicial, "TP_VLRINCIAL");
    valorExit(EdVlrFinal, "TP_VLRFINAL");
    return true;
}

// Gives a new row the company that validar checked, normalised the same way. An existing row keeps
// its company, whatever the edit shows.
void TfrmTipos::antesDoPost(db::Transaction&)
{
    if (QuTipos->state() == db::DataSet::State::Insert)
        QuTipos->setValue(QStringLiteral("CECODEMP"), TitleTypeRules::codigo(EdEmpresa->text()));
}

void TfrmTipos::aposGravar(bool)
{
    EdEmpresa->clear();
    LbEmpresa->clear();
}

// Splits the search's text at " - ": "12 - 0001" gives key 12 and company 0001, while a bare "12"
// gives key 12 and no company. Empty or non-numeric text gives 0. The company is left in
// empresaLocalizada_ for LocalizarClick, so pesquisar must run before it is read.
QVariant TfrmTipos::pesquisar()
{
    const QString resultado = pesquisaTipo ? pesquisaTipo() : QString();
    const int separador = resultado.indexOf(QStringLiteral(" - "));
    const QString chave = (separador < 0 ? resultado : resultado.left(separador)).trimmed();
    empresaLocalizada_ = separador < 0 ? QString() : resultado.mid(separador + 3).trimmed();
    bool ok = false;
    const int registro = chave.toInt(&ok);
    return ok ? registro : 0;
}

void TfrmTipos::LocalizarClick()
{
    // Stays 0 when the search fails or is cancelled, and the lookup below still runs with it.
    int registro = 0;
    try {
        registro = pesquisar().toInt();
    } catch (const std::exception& e) {
        MessageService::error(legenda(), QString::fromUtf8(e.what()));
    }
    try {
        // A bare key is looked for without a company: nothing is shown.
        LocalizarRegistro(registro, empresaLocalizada_);
        // LocalizarRegistro returned before filling the company, so it is taken here from the row
        // found.
        if (registro > 0 && !QuTipos->isEmpty() && empresaLocalizada_.isEmpty()) {
            EdEmpresa->setText(QuTipos->value(QStringLiteral("CECODEMP")).toString());
            EdEmpresaExit();
        }
    } catch (const std::exception& e) {
        MessageService::error(legenda(), QString::fromUtf8(e.what()));
    }
}

void TfrmTipos::CancelarClick()
{
    QuTipos->close();
    EdEmpresa->clear();
    LbEmpresa->clear();
    // With the dataset closed this blanks the values and the payment kind, which closing doesn't
    // clear by itself.
    atualizarRotulos();
}

void TfrmTipos::ExcluirClick()
{
    const int registro = registroAtual();
    // Nothing to delete without a saved row, and a row being edited must be saved or cancelled
    // first.
    if (registro <= 0 || QuTipos->isEditing())
        return;
    // Counted before the question, so the user isn't asked to confirm a deletion that would be
    // refused. A failed count also stops here, with the type kept.
    int total = 0;
    try {
        total = TitleTypeRules::usos(registro);
    } catch (const db::DatabaseError& e) {
        MessageService::error(legenda(), e.message());
        return;
    }
    if (total > 0) {
        MessageService::warning(legenda(), QStringLiteral("Não é possível excluir, pois existem titulos gravados "
                                                          "que utilizam este tipo"));
        return;
    }
    if (MessageService::question(legenda(), QStringLiteral("Deseja excluir o tipo selecionado?")) != MessageButton::Yes)
        return;
    try {
        // The row shown, by its key: the company field may be empty after an edit.
        TitleTypeRules::excluir(registro);
    } catch (const db::DatabaseError& e) {
        MessageService::error(legenda(), e.message());
        return;
    }
    // The deleted row is still loaded in the dataset; closing it keeps a later action from working
    // on a key that is gone.
    QuTipos->close();
    EdEmpresa->clear();
    LbEmpresa->clear();
}

}  // namespace kv::finance::payables
