/*
 * Lets the user build a list of activity codes for filtering a report. A code typed into meText,
 * or put there by the search, enters lbItens after it is found in ATIVIDADE. The list widget
 * itself is the storage: codigos reads the codes back out of the entries' text, so that text has
 * to keep the form FilterListRules gives it. Searching just fills the edit; the user still adds
 * the code with the "+" button.
 */
#include "registries/forms/ActivityFilterList.h"

#include "common/ConfiguracaoEmpresa.h"
#include "db/UiErrors.h"
#include "platform/MessageService.h"
#include "registries/BoundStatement.h"
#include "ui/FilterListRules.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TKvRegistryForm.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpressionValidator>
#include <QSqlQuery>
#include <QToolButton>

namespace kv::registries {

namespace {

QToolButton* botao(QWidget* pai, const char* nome, const QString& texto)
{
    auto* b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    b->setText(texto);
    return b;
}

}  // namespace

ActivityFilterList::ActivityFilterList(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmListFilt"));
    // The default search opens the activity search and hands back the code; the record number it
    // also yields is dropped.
    pesquisa = [] {
        QString codigo, registro;
        ui::PesquisaAtividade(QString(), codigo, registro);
        return codigo;
    };
    auto* g = new QGridLayout(this);
    g->setContentsMargins(0, 0, 0, 0);
    meText = new QLineEdit(this);
    meText->setObjectName(QStringLiteral("meText"));
    meText->setMaxLength(8);
    // The pattern also matches empty text, so the edit can be cleared. The validator belongs to
    // meText and is destroyed with it.
    meText->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), meText));
    btBusca = botao(this, "btBusca", QStringLiteral("..."));
    btBusca->setToolTip(QStringLiteral("Lista as pesquisas"));
    SpeedButton1 = botao(this, "SpeedButton1", QStringLiteral("+"));
    SpeedButton3 = botao(this, "SpeedButton3", QStringLiteral("-"));
    SpeedButton4 = botao(this, "SpeedButton4", QStringLiteral("--"));
    lbItens = new QListWidget(this);
    lbItens->setObjectName(QStringLiteral("lbItens"));
    lbItens->setSelectionMode(QAbstractItemView::ExtendedSelection);
    g->addWidget(meText, 0, 0);
    g->addWidget(btBusca, 0, 1);
    g->addWidget(SpeedButton1, 0, 2);
    g->addWidget(SpeedButton3, 0, 3);
    g->addWidget(SpeedButton4, 0, 4);
    // The list spans six columns, one more than the widgets above it. The spare sixth column takes
    // the extra width, which keeps the buttons next to the edit.
    g->addWidget(lbItens, 1, 0, 1, 6);
    g->setColumnStretch(5, 1);
    connect(btBusca, &QToolButton::clicked, this, &ActivityFilterList::btBuscaClick);
    connect(SpeedButton1, &QToolButton::clicked, this, &ActivityFilterList::SpeedButton1Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &ActivityFilterList::SpeedButton3Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &ActivityFilterList::SpeedButton4Click);
    // The key press goes to the line edit, so this widget sees F2 through the filter.
    meText->installEventFilter(this);
}

QStringList ActivityFilterList::codigos() const
{
    QStringList c;
    for (int i = 0; i < lbItens->count(); ++i)
        c << PegarCodigo(i);
    return c;
}

QString ActivityFilterList::PegarCodigo(int indice) const
{
    // An index outside the list gives an empty code, since item() would return null there.
    if (indice < 0 || indice >= lbItens->count())
        return {};
    return ui::FilterListRules::code(lbItens->item(indice)->text());
}

void ActivityFilterList::btBuscaClick()
{
    QString codigo;
    // Calling an empty std::function throws, hence the test. When the search yields nothing, the
    // text already typed stays in the edit.
    db::runFromUi([&] { codigo = pesquisa ? pesquisa() : QString(); });
    if (!codigo.trimmed().isEmpty())
        meText->setText(codigo.trimmed());
    meText->setFocus();
}

void ActivityFilterList::SpeedButton1Click()
{
    const QString digitado = meText->text().trimmed();
    if (digitado.isEmpty())
        return;
    // The query compares the padded form with AT_CODIGO, not the text as typed.
    const QString codigo = ui::FilterListRules::padded(digitado, 4);
    db::runFromUi([&] {
        QSqlQuery q = executarComValores(
            QStringLiteral("select AT_CODIGO, AT_DESCRICAO from ATIVIDADE where AT_CODIGO = :CODIGO"),
            {{QStringLiteral("CODIGO"), codigo}});
        if (!q.next()) {
            MessageService::error(ui::TKvRegistryForm::nomeModulo(),
                                  QString::fromUtf8("Código não encontrado !"));
            meText->setFocus();
            // Leaves the lambda and keeps the typed code in the edit for correction.
            return;
        }
        const QString entrada =
            ui::FilterListRules::entry(q.value(0).toString().trimmed(), q.value(1).toString().trimmed());
        // An entry already in the list, or one beyond kMaxEntries, is skipped without a message;
        // the edit is cleared all the same.
        if (lbItens->findItems(entrada, Qt::MatchExactly).isEmpty() &&
            lbItens->count() < ui::FilterListRules::kMaxEntries)
            lbItens->addItem(entrada);
        meText->clear();
    });
}

void ActivityFilterList::SpeedButton3Click()
{
    // Deleting a QListWidgetItem takes it out of its list. selectedItems returns a separate list
    // of pointers, so the loop is not disturbed by the removals.
    qDeleteAll(lbItens->selectedItems());
}

void ActivityFilterList::SpeedButton4Click()
{
    lbItens->clear();
}

bool ActivityFilterList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == meText && event->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(event)->key();
        if (tecla == Qt::Key_F2) {
            btBuscaClick();
            // The key is consumed here, so the edit does not handle F2 as well.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace kv::registries
