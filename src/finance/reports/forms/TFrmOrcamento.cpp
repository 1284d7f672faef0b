/*
 * Edits the yearly budget in a grid whose rows mirror the list linhas_, index by index. Each read
 * or write first rebuilds its scope (company, year, kind) from the widgets, so the screen is the
 * only place where year and kind are kept. Leaving the year, picking a group or changing the kind
 * all end in edAnoExit, which reloads the rows. An edited month goes through mesAlterado, which
 * stores it, writes the row if it has a code, redraws it and refreshes the totals. Code that
 * changes the number of rows must change linhas_ and DBGrid1 together, and code that fills cells
 * must do so with mostrando_ set.
 */
#include "finance/reports/forms/TFrmOrcamento.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/Formatting.h"
#include "db/DatabaseError.h"
#include "platform/MessageService.h"
#include "ui/NumberMask.h"
#include "ui/forms/CampoPesquisa.h"
#include "ui/forms/NamedWidgets.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TFrmQckrptPreview.h"
#include "users/LoggedUser.h"
#include "users/TDadosUsuario.h"

#include <QAbstractItemDelegate>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kv::finance::reports {

namespace {

const QString kLegendaOrcamento = QStringLiteral("KvMarlo");
const QString kMascaraOrcamento = QStringLiteral("###,###,##0.00");

// The company whose expense and revenue codes are used: EM_RECDESPCOD when it is filled, otherwise
// the current company itself. A value of blanks only counts as not filled. The budget rows still
// belong to CECODEMP, so the two codes can differ.
QString empresaDosCodigos()
{
    const ConfiguracaoEmpresa& c = configuracaoEmpresa();
    return c.EM_RECDESPCOD.trimmed().isEmpty() ? c.CECODEMP : c.EM_RECDESPCOD.trimmed();
}

}  // namespace

TFrmOrcamento::TFrmOrcamento(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmOrcamento"));
    setWindowTitle(QString::fromUtf8("Orçamento"));
    // Closing the window deletes it, so it has to be created with new and not used after close.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* raiz = new QVBoxLayout(this);
    auto* topo = new QGridLayout;
    rbDespesa = ui::namedWidget<QRadioButton>(this, "rbDespesa");
    rbDespesa->setText(QStringLiteral("Despesa"));
    rbDespesa->setChecked(true);
    RadioButton2 = ui::namedWidget<QRadioButton>(this, "RadioButton2");
    RadioButton2->setText(QStringLiteral("Receita"));
    edAno = ui::namedWidget<QLineEdit>(this, "edAno");
    // The mask takes digits only, and text() is empty while none is typed; the checks for a blank
    // year rely on that.
    edAno->setInputMask(QStringLiteral("9999"));
    edAno->setMaximumWidth(60);
    edAno->installEventFilter(this);
    DBLookupComboBox1 = ui::namedWidget<QComboBox>(this, "DBLookupComboBox1");
    DBLookupComboBox1->setMinimumWidth(320);
    edTotalAno = ui::namedWidget<QLineEdit>(this, "edTotalAno");
    edTotalDespesa = ui::namedWidget<QLineEdit>(this, "edTotalDespesa");
    for (QLineEdit* e : {edTotalAno, edTotalDespesa}) {
        e->setReadOnly(true);
        e->setAlignment(Qt::AlignRight);
    }
    topo->addWidget(rbDespesa, 0, 0);
    topo->addWidget(RadioButton2, 1, 0);
    topo->addWidget(new QLabel(QStringLiteral("Ano"), this), 0, 1);
    topo->addWidget(edAno, 1, 1);
    topo->addWidget(new QLabel(QString::fromUtf8("Orçamento"), this), 0, 2);
    topo->addWidget(DBLookupComboBox1, 1, 2);
    topo->addWidget(new QLabel(QString::fromUtf8("Orçamento Anual"), this), 0, 3);
    topo->addWidget(edTotalAno, 1, 3);
    topo->addWidget(new QLabel(QString::fromUtf8("Orçamento do Grupo"), this), 0, 4);
    topo->addWidget(edTotalDespesa, 1, 4);
    raiz->addLayout(topo);

    DBGrid1 = ui::namedWidget<QTableWidget>(this, "DBGrid1");
    DBGrid1->setColumnCount(14);
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Desdobramento"), QStringLiteral("Janeiro"),
                                        QStringLiteral("Fevereiro"), QString::fromUtf8("Março"), QStringLiteral("Abril"),
                                        QStringLiteral("Maio"), QStringLiteral("Junho"), QStringLiteral("Julho"),
                                        QStringLiteral("Agosto"), QStringLiteral("Setembro"), QStringLiteral("Outubro"),
                                        QStringLiteral("Novembro"), QStringLiteral("Dezembro"), QStringLiteral("Anual")});
    DBGrid1->setColumnWidth(0, 280);
    DBGrid1->installEventFilter(this);
    raiz->addWidget(DBGrid1, 1);

    pnImprime = ui::namedWidget<QWidget>(this, "pnImprime");
    auto* lp = new QHBoxLayout(pnImprime);
    cbTodas = ui::namedCheckBox(pnImprime, "cbTodas", QStringLiteral("Imprime Todas despesas ?"));
    btnImpriRel = ui::namedButton(pnImprime, "btnImpriRel", QStringLiteral("&Imprimir"));
    btnSairRel = ui::namedButton(pnImprime, "btnSairRel", QStringLiteral("&Sair"));
    lp->addWidget(cbTodas);
    lp->addWidget(btnImpriRel);
    lp->addWidget(btnSairRel);
    pnImprime->hide();
    raiz->addWidget(pnImprime);
    auto* barra = new QHBoxLayout;
    btnImprimir = ui::namedButton(this, "btnImprimir", QString::fromUtf8("&Impressão"));
    BtnSair = ui::namedButton(this, "BtnSair", QStringLiteral("&Sair"));
    barra->addStretch();
    barra->addWidget(btnImprimir);
    barra->addWidget(BtnSair);
    raiz->addLayout(barra);

    // clicked comes from the user and not from setChecked, so the setChecked above loads nothing.
    // Both buttons share one slot, which reads the kind from RadioButton2.
    connect(rbDespesa, &QRadioButton::clicked, this, &TFrmOrcamento::rbDespesaClick);
    connect(RadioButton2, &QRadioButton::clicked, this, &TFrmOrcamento::rbDespesaClick);
    // activated is sent only for a choice made by the user, so clearing and refilling the list in
    // rbDespesaClick does not reload the rows once more.
    connect(DBLookupComboBox1, &QComboBox::activated, this, &TFrmOrcamento::memTempds_registroChange);
    // cellChanged is also sent when the code itself puts an item in a cell; mesAlterado tells the
    // two apart by mostrando_.
    connect(DBGrid1, &QTableWidget::cellChanged, this, &TFrmOrcamento::mesAlterado);
    connect(btnImprimir, &QPushButton::clicked, pnImprime, &QWidget::show);
    connect(btnSairRel, &QPushButton::clicked, pnImprime, &QWidget::hide);
    connect(btnImpriRel, &QPushButton::clicked, this, &TFrmOrcamento::btnImpriRelClick);
    connect(BtnSair, &QPushButton::clicked, this, &QWidget::close);
    // Enter in a month being typed writes it and goes on to the next month.
    connect(DBGrid1->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget*, QAbstractItemDelegate::EndEditHint dica) {
                // SubmitModelCache is the hint the delegate gives for Enter; Escape or a lost
                // focus closes the editor with another hint and the cursor stays. The move is
                // queued so that the grid has finished closing the editor before the current cell
                // changes.
                if (dica == QAbstractItemDelegate::SubmitModelCache)
                    QMetaObject::invokeMethod(this, [this] { proximaColuna(); }, Qt::QueuedConnection);
            });
    ui::enterAvancaCampo(this, {BtnSair, DBGrid1});

    // The search hands back the key as text. An empty or non-numeric one converts to 0, which
    // escolherCodigo takes as nothing chosen.
    pesquisaCodigo = [](bool receita) {
        QString codigo, registro;
        if (receita)
            ui::PesquisaReceita(QString(), codigo, empresaDosCodigos(), registro);
        else
            ui::PesquisaDespesa(QString(), codigo, empresaDosCodigos(), registro);
        return registro.trimmed().toInt();
    };
    entregarRelatorio = [](const ui::ReportDocument& d) { ui::TFrmQckrptPreview::MostrarRelatorio(d); };

    // Has to come after the widgets are built, because escopo() reads the year field and the kind
    // button. If the read fails the window still opens, with no groups to choose.
    try {
        grupos_ = Budget::grupos(escopo());
    } catch (const db::DatabaseError& e) {
        MessageService::information(kLegendaOrcamento, e.message());
    }
    // The group's cod1 travels as the item's data and grupoAtual() reads it back from there. The
    // first item added to an empty list becomes the current one, so a group is selected from the
    // start.
    for (const GrupoOrcamento& g : grupos_)
        DBLookupComboBox1->addItem(g.texto, g.cod1);
    // The grid stays empty until the year is left, a group picked or the
    // kind changed.
    edAno->setText(QString::number(QDate::currentDate().year()));
    resize(1100, 520);
}

EscopoOrcamento TFrmOrcamento::escopo() const
{
    EscopoOrcamento e;
    e.empresa = configuracaoEmpresa().CECODEMP;
    e.empresaCodigos = empresaDosCodigos();
    // A blank year converts to 0 here without an error, so the methods that load or write rows
    // test the field's text themselves.
    e.ano = edAno->text().trimmed().toInt();
    e.receita = RadioButton2->isChecked();
    return e;
}

// The cod1 of the selected group, or -1 when the list has no selection.
int TFrmOrcamento::grupoAtual() const
{
    return DBLookupComboBox1->currentIndex() < 0 ? -1 : DBLookupComboBox1->currentData().toInt();
}

bool TFrmOrcamento::eventFilter(QObject* objeto, QEvent* evento)
{
    // The event is not consumed, so the field still does its own focus handling after the rows are
    // reloaded.
    if (objeto == edAno && evento->type() == QEvent::FocusOut)
        edAnoExit();
    // These keys arrive here while the grid itself has the focus. During typing the cell editor
    // gets them first, which is why Enter there is followed through closeEditor in the
    // constructor.
    if (objeto == DBGrid1 && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        const int linha = DBGrid1->currentRow();
        // Returning true keeps the key from the grid. In the other columns F2 passes on and keeps
        // its usual meaning for a table.
        if (tecla == Qt::Key_F2 && DBGrid1->currentColumn() == 0 && linha >= 0) {
            escolherCodigo(linha);
            return true;
        }
        if (tecla == Qt::Key_Insert) {
            inserirLinha();
            return true;
        }
        // Tab is Enter, and Enter goes to the next column but from the last.
        if (tecla == Qt::Key_Tab || tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            proximaColuna();
            return true;
        }
        if (tecla == Qt::Key_Escape && linha >= 0) {
            cancelarLinha(linha);
            return true;
        }
        if (tecla == Qt::Key_Delete && linha >= 0) {
            excluirLinha(linha);
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

// Reloads the rows for the present year, kind and group. With a blank year or no company for the
// codes it leaves the grid as it is. Budget::preparar runs even when no group is selected, and
// before the rows are read. If either call fails, linhas_ and the grid keep their former content.
void TFrmOrcamento::edAnoExit()
{
    const EscopoOrcamento e = escopo();
    if (edAno->text().trimmed().isEmpty() || e.empresaCodigos.isEmpty())
        return;
    try {
        Budget::preparar(e);
        linhas_ = grupoAtual() < 0 ? QList<LinhaOrcamento>() : Budget::linhas(e, grupoAtual());
    } catch (const db::DatabaseError& erro) {
        MessageService::information(kLegendaOrcamento, erro.message());
        return;
    }
    // One blank row is kept so that there is a cell on which to press F2 or type a month.
    if (linhas_.isEmpty())
        linhas_ << LinhaOrcamento{};
    mostrarLinhas();
    totalizar();
}

// The groups depend on the kind, so the list is emptied and read again before the rows. After a
// failed read no group is selected, and edAnoExit then works without one.
void TFrmOrcamento::rbDespesaClick()
{
    grupos_.clear();
    DBLookupComboBox1->clear();
    try {
        grupos_ = Budget::grupos(escopo());
    } catch (const db::DatabaseError& e) {
        MessageService::information(kLegendaOrcamento, e.message());
    }
    for (const GrupoOrcamento& g : grupos_)
        DBLookupComboBox1->addItem(g.texto, g.cod1);
    edAnoExit();
}

void TFrmOrcamento::memTempds_registroChange()
{
    edAnoExit();
}

// Redraws row i from linhas_. The former value of mostrando_ is put back instead of false, because
// mostrarLinhas calls this in a loop with the flag already set and would otherwise lose it after
// the first row.
void TFrmOrcamento::mostrarLinha(int i)
{
    const LinhaOrcamento& l = linhas_[i];
    const bool antes = mostrando_;
    mostrando_ = true;
    auto* codigo = new QTableWidgetItem(l.codigo ? Budget::DescricaoCodigo(escopo().receita, l.codigo) : QString());
    // The description can't be typed over; the code changes only through escolherCodigo.
    codigo->setFlags(codigo->flags() & ~Qt::ItemIsEditable);
    DBGrid1->setItem(i, 0, codigo);
    for (int m = 0; m < 12; ++m) {
        // A month never typed is shown blank, while a typed zero is shown as a number. Months
        // count from 0 and columns from 1, so January is meses[0] in column 1 and December
        // meses[11] in column 12.
        auto* c = new QTableWidgetItem(l.digitado[m] ? ui::formatNumber(l.meses[m], kMascaraOrcamento) : QString());
        c->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        DBGrid1->setItem(i, m + 1, c);
    }
    auto* anual = new QTableWidgetItem(ui::formatNumber(l.anual(), kMascaraOrcamento));
    anual->setFlags(anual->flags() & ~Qt::ItemIsEditable);
    anual->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    DBGrid1->setItem(i, 13, anual);
    mostrando_ = antes;
}

void TFrmOrcamento::mostrarLinhas()
{
    mostrando_ = true;
    DBGrid1->setRowCount(int(linhas_.size()));
    for (int i = 0; i < linhas_.size(); ++i)
        mostrarLinha(i);
    mostrando_ = false;
}

// Both totals come from Budget::total, which receives the scope and not linhas_, so months in a
// row not yet written do not count. Without a group the group's total is left blank.
void TFrmOrcamento::totalizar()
{
    try {
        const EscopoOrcamento e = escopo();
        edTotalAno->setText(ui::formatNumber(Budget::total(e), kMascaraOrcamento));
        edTotalDespesa->setText(grupoAtual() < 0 ? QString()
                                                 : ui::formatNumber(Budget::total(e, grupoAtual()), kMascaraOrcamento));
    } catch (const db::DatabaseError& erro) {
        MessageService::information(kLegendaOrcamento, erro.message());
    }
}

// Takes over an edited cell. The guard drops changes made by mostrarLinha, the description and
// annual columns, and rows outside linhas_.
void TFrmOrcamento::mesAlterado(int linha, int coluna)
{
    if (mostrando_ || coluna < 1 || coluna > 12 || linha < 0 || linha >= linhas_.size())
        return;
    LinhaOrcamento& l = linhas_[linha];
    Decimal valor;
    try {
        const QString texto = DBGrid1->item(linha, coluna)->text().trimmed();
        // An emptied cell is stored as a zero that was typed, so it comes back as a number and not
        // as a blank.
        valor = texto.isEmpty() ? Decimal() : TextoParaValor(texto);
    } catch (const std::exception&) {
        // Text that is no number is thrown away by drawing the row again from the stored values.
        mostrarLinha(linha);
        return;
    }
    // Column 3, Março, is stored in meses[2].
    l.meses[coluna - 1] = valor;
    l.digitado[coluna - 1] = true;
    // Without a code there is nothing to write the row under. Its months wait in linhas_ until
    // escolherCodigo sets a code and writes the whole row.
    if (l.codigo > 0) {
        if (edAno->text().trimmed().isEmpty()) {
            MessageService::error(kLegendaOrcamento, QStringLiteral("Favor informar o ano."));
            return;
        }
        try {
            Budget::gravar(escopo(), l);
        } catch (const db::DatabaseError& e) {
            MessageService::information(kLegendaOrcamento, e.message());
        }
    }
    mostrarLinha(linha);
    totalizar();
}

void TFrmOrcamento::escolherCodigo(int linha)
{
    const EscopoOrcamento e = escopo();
    const int codigo = pesquisaCodigo(e.receita);
    if (codigo <= 0)
        return;
    LinhaOrcamento& l = linhas_[linha];
    // Both checks come before l.codigo is set, so a refused choice leaves the row with its former
    // code and nothing written.
    if (Budget::CodigoJaOrcado(e, codigo, l.registro)) {
        MessageService::error(kLegendaOrcamento, QString::fromUtf8("Despesa já lançada para este ano."));
        DBGrid1->setCurrentCell(linha, 0);
        return;
    }
    if (edAno->text().trimmed().isEmpty()) {
        MessageService::error(kLegendaOrcamento, QStringLiteral("Favor informar o ano."));
        return;
    }
    l.codigo = codigo;
    try {
        Budget::gravar(e, l);
    } catch (const db::DatabaseError& erro) {
        MessageService::information(kLegendaOrcamento, erro.message());
    }
    mostrarLinha(linha);
    totalizar();
}

// Appends a blank row to the list and the grid and puts the cursor in column 0, where F2 picks its
// code. Nothing is written yet.
void TFrmOrcamento::inserirLinha()
{
    linhas_ << LinhaOrcamento{};
    DBGrid1->setRowCount(int(linhas_.size()));
    mostrarLinha(int(linhas_.size()) - 1);
    DBGrid1->setCurrentCell(int(linhas_.size()) - 1, 0);
}

void TFrmOrcamento::proximaColuna()
{
    const int linha = DBGrid1->currentRow(), coluna = DBGrid1->currentColumn();
    // Stops at the last column: with 14 columns, 12 goes on to 13 and 13 stays. With no current
    // cell, row and column are -1 and nothing moves.
    if (linha >= 0 && coluna >= 0 && coluna < DBGrid1->columnCount() - 1)
        DBGrid1->setCurrentCell(linha, coluna + 1);
}

void TFrmOrcamento::cancelarLinha(int linha)
{
    if (linha >= linhas_.size())
        return;
    // A row never written (no code picked) goes; a written one shows what
    // was written, every change having been saved as typed.
    if (linhas_[linha].registro <= 0 && linhas_[linha].codigo <= 0 && linhas_.size() > 1) {
        linhas_.removeAt(linha);
        DBGrid1->removeRow(linha);
        return;
    }
    if (linhas_[linha].registro <= 0 && linhas_[linha].codigo <= 0)
        linhas_[linha] = LinhaOrcamento{};
    mostrarLinha(linha);
}

void TFrmOrcamento::excluirLinha(int linha)
{
    if (MessageService::question(kLegendaOrcamento, QString::fromUtf8("Confirma Exclusão da Despesa?")) !=
        MessageButton::Yes)
        return;
    try {
        // A row without registro was never written and only leaves the screen. The database comes
        // first, so that a failed delete returns with the row still in the list and the grid.
        if (linhas_[linha].registro > 0)
            Budget::excluir(linhas_[linha].registro);
    } catch (const db::DatabaseError& e) {
        MessageService::information(kLegendaOrcamento, e.message());
        return;
    }
    linhas_.removeAt(linha);
    DBGrid1->removeRow(linha);
    totalizar();
}

void TFrmOrcamento::btnImpriRelClick()
{
    const EscopoOrcamento e = escopo();
    QList<int> grupos;
    if (cbTodas->isChecked()) {
        for (const GrupoOrcamento& g : grupos_)
            grupos << g.cod1;
    } else {
        // A single group is printed: that of the current row if the row has a code, otherwise the
        // one selected above the grid.
        const int linha = DBGrid1->currentRow();
        const int doCodigo = linha >= 0 && linha < linhas_.size() && linhas_[linha].codigo > 0 ? linhas_[linha].cod1 : -1;
        grupos << (doCodigo >= 0 ? doCodigo : grupoAtual());
    }
    QString usuario;
    try {
        users::TDadosUsuario& dados = users::loggedUser().dados();
        // Carregar fills the user's data, so it has to run before Nome is read for the report.
        dados.Carregar();
        usuario = dados.Nome;
        entregarRelatorio(Budget::relatorio(e, grupos, usuario));
    } catch (const std::exception& erro) {
        MessageService::information(kLegendaOrcamento, QString::fromUtf8(erro.what()));
    }
    pnImprime->hide();
}

}  // namespace kv::finance::reports
