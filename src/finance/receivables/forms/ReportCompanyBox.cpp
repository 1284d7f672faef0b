/*
 * Lets the user build the list of companies a report covers, and gives it to the report form as
 * plain text lines. A code reaches the edit by typing or through the search, and "+" turns it into
 * a list line, while "++" replaces the whole list with the user's companies. The list widget
 * itself is the only store: linhas and setLinhas read and write its items directly. The name label
 * follows the code in the edit and is emptied as soon as the user types.
 */
#include "finance/receivables/forms/ReportCompanyBox.h"

#include "common/ConfiguracaoGlobal.h"
#include "common/Formatting.h"
#include "finance/receivables/TitleStatements.h"
#include "finance/receivables/reports/ReceivablesReportLookups.h"
#include "finance/receivables/reports/ReportCompanies.h"
#include "platform/MessageService.h"
#include "ui/forms/FormMessages.h"
#include "ui/forms/SearchPresetRunner.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>

namespace kv::finance::receivables {

// Without agrupar, CheckBoxAgrupamento stays null, so a form must test the pointer before reading
// it.
ReportCompanyBox::ReportCompanyBox(bool agrupar, QWidget* parent)
    : QGroupBox(QStringLiteral(" Agrupamento por filial "), parent)
{
    auto* g = new QGridLayout(this);
    EditFilial = new QLineEdit(this);
    EditFilial->setObjectName(QStringLiteral("EditFilial"));
    EditFilial->setMaxLength(4);
    EditFilial->setFixedWidth(60);
    // Digits only, and an empty edit is accepted too. With the limit of 4 characters a typed code
    // is at most 9999, so toInt in EditFilialExit cannot overflow on it.
    EditFilial->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), EditFilial));
    // Lets eventFilter see the edit's keys, which is how F2 opens the search.
    EditFilial->installEventFilter(this);
    SpFilial = new QToolButton(this);
    SpFilial->setObjectName(QStringLiteral("SpFilial"));
    SpFilial->setText(QStringLiteral("..."));
    SpFilial->setToolTip(QStringLiteral("Pesquisar (F2)"));
    // Clicking the button leaves the keyboard focus where it was, so the search does not count as
    // leaving the edit.
    SpFilial->setFocusPolicy(Qt::NoFocus);
    StaticTextFilial = new QLabel(this);
    StaticTextFilial->setObjectName(QStringLiteral("StaticTextFilial"));
    StaticTextFilial->setFrameShape(QFrame::StyledPanel);
    StaticTextFilial->setMinimumWidth(200);
    auto botao = [this](const char* nome, const char* texto) {
        auto* b = new QPushButton(QString::fromUtf8(texto), this);
        b->setObjectName(QString::fromLatin1(nome));
        b->setFixedWidth(40);
        return b;
    };
    BitBtn3 = botao("BitBtn3", "++");
    BitCusto1 = botao("BitCusto1", "+");
    BitCusto2 = botao("BitCusto2", "-");
    ListBoxFilial = new QListWidget(this);
    ListBoxFilial->setObjectName(QStringLiteral("ListBoxFilial"));
    ListBoxFilial->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListBoxFilial->setMinimumHeight(90);
    g->addWidget(EditFilial, 0, 0);
    g->addWidget(SpFilial, 0, 1);
    g->addWidget(StaticTextFilial, 0, 2, 1, 3);
    g->addWidget(BitBtn3, 1, 0);
    g->addWidget(BitCusto1, 1, 1);
    g->addWidget(BitCusto2, 1, 2);
    if (agrupar) {
        CheckBoxAgrupamento = new QCheckBox(QStringLiteral("Agrupar"), this);
        CheckBoxAgrupamento->setObjectName(QStringLiteral("CheckBoxAgrupamento"));
        g->addWidget(CheckBoxAgrupamento, 1, 3);
    }
    g->addWidget(ListBoxFilial, 2, 0, 1, 5);
    connect(BitBtn3, &QPushButton::clicked, this, &ReportCompanyBox::BitBtn3Click);
    connect(BitCusto1, &QPushButton::clicked, this, &ReportCompanyBox::BitCusto1Click);
    connect(BitCusto2, &QPushButton::clicked, this, &ReportCompanyBox::BitCusto2Click);
    connect(SpFilial, &QToolButton::clicked, this, &ReportCompanyBox::SpFilialClick);
    // textEdited fires for the user's typing but not for setText. The name of the previous code
    // therefore goes at the first keystroke, while codes written by SpFilialClick and
    // EditFilialExit do not trigger it.
    connect(EditFilial, &QLineEdit::textEdited, StaticTextFilial, &QLabel::clear);
}

// Returns every line in list order, selected or not, duplicates included.
QStringList ReportCompanyBox::linhas() const
{
    QStringList l;
    for (int i = 0; i < ListBoxFilial->count(); ++i)
        l << ListBoxFilial->item(i)->text();
    return l;
}

void ReportCompanyBox::setLinhas(const QStringList& linhas)
{
    ListBoxFilial->clear();
    ListBoxFilial->addItems(linhas);
}

// The companies are fetched before setLinhas clears the list, so when the look-up throws, the old
// lines and the typed code stay and the error is shown. On success, lines added by hand are
// replaced.
void ReportCompanyBox::BitBtn3Click()
{
    try {
        setLinhas(ReportCompanies::empresasDoUsuario());
        EditFilial->clear();
    } catch (const std::exception& e) {
        MessageService::error(PegarNomeModulo(), textoDoErro(e));
    }
}

// Takes the text as it stands in the edit, without the StrZero step of EditFilialExit. When no
// line comes back the code is left in place for correction and the list is unchanged.
void ReportCompanyBox::BitCusto1Click()
{
    const auto linha = ReportCompanies::linhaEmpresa(EditFilial->text());
    if (!linha) {
        ExibirMensagem(0, QString::fromUtf8("Empresa não encontrada."), PegarNomeModulo(), EditFilial);
        return;
    }
    ListBoxFilial->addItem(*linha);  // a company may stand twice
    EditFilial->clear();
    StaticTextFilial->clear();
}

void ReportCompanyBox::BitCusto2Click()
{
    // selectedItems returns a list of its own, so deleting while looping is sound; a
    // QListWidgetItem takes itself out of its widget when destroyed.
    for (QListWidgetItem* i : ListBoxFilial->selectedItems())
        delete i;
}

void ReportCompanyBox::SpFilialClick()
{
    QString codigo, registro;
    ui::PesquisaEmpresa(QStringLiteral("TfrmCadEmpresa"), codigo, registro);
    // A blank code means nothing was picked, and the edit and its name stay as they were.
    if (codigo.trimmed().isEmpty())
        return;
    EditFilial->setText(codigo.trimmed());
    const auto e = ReceivablesReportLookups::empresa(codigo);
    StaticTextFilial->setText(e ? e->descricao : QString());
}

void ReportCompanyBox::EditFilialExit()
{
    if (EditFilial->text().trimmed().isEmpty())
        return;
    // The code is rewritten before the look-up, so the text searched for is the one the user sees.
    // An empty edit has already returned above and is not turned into a zero code.
    EditFilial->setText(StrZero(EditFilial->text().trimmed().toInt(), 4));
    const auto e = ReceivablesReportLookups::empresa(EditFilial->text());
    if (!e) {
        StaticTextFilial->clear();
        ExibirMensagem(0, QString::fromUtf8("Empresa não localizada."), QStringLiteral("KvMarlo"),
                       EditFilial);
        return;
    }
    StaticTextFilial->setText(e->descricao);
}

bool ReportCompanyBox::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == EditFilial && evento->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F2) {
        SpFilialClick();
        // Ends the key here, so the edit does not handle F2 as well; other events go on to the
        // base class.
        return true;
    }
    return QGroupBox::eventFilter(objeto, evento);
}

}  // namespace kv::finance::receivables
