/*
 * Collects codes for a filter in a list widget and hands them back in row order. Typed text and
 * the result of the search callback both end in adicionar, which turns away blank and repeated
 * codes. The list rows are the only store: codigos() cuts the code out of each row's text when
 * asked.
 */
#include "registries/forms/CodeListFrame.h"

#include "ui/FilterListRules.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

namespace kv::registries {

CodeListFrame::CodeListFrame(const QString& titulo, std::function<QString()> pesquisar, QWidget* parent)
    : QWidget(parent), pesquisar_(std::move(pesquisar))
{
    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(titulo, this), 0, 0);
    edCodigo = new QLineEdit(this);
    edCodigo->setObjectName(QStringLiteral("edCodigo"));
    edCodigo->installEventFilter(this);
    spPesquisa = new QToolButton(this);
    spPesquisa->setObjectName(QStringLiteral("spPesquisa"));
    spPesquisa->setText(QStringLiteral("..."));
    auto* adicionarBotao = new QPushButton(QStringLiteral("Adicionar"), this);
    adicionarBotao->setObjectName(QStringLiteral("btnAdicionar"));
    auto* remover = new QPushButton(QStringLiteral("Remover"), this);
    remover->setObjectName(QStringLiteral("btnRemover"));
    lbLista = new QListWidget(this);
    lbLista->setObjectName(QStringLiteral("lbLista"));
    g->addWidget(edCodigo, 0, 1);
    g->addWidget(spPesquisa, 0, 2);
    g->addWidget(adicionarBotao, 0, 3);
    g->addWidget(remover, 0, 4);
    g->addWidget(lbLista, 1, 0, 1, 5);
    connect(spPesquisa, &QToolButton::clicked, this, &CodeListFrame::pesquisar);
    // The edit is emptied even when adicionar refuses the entry.
    connect(adicionarBotao, &QPushButton::clicked, this, [this] {
        adicionar(edCodigo->text());
        edCodigo->clear();
    });
    // Deleting a QListWidgetItem also takes it out of its list. With no current row the pointer is
    // null and the delete does nothing.
    connect(remover, &QPushButton::clicked, this, [this] { delete lbLista->currentItem(); });
}

void CodeListFrame::adicionar(const QString& entrada)
{
    const QString e = entrada.trimmed();
    // An entry with a description but a blank code is refused too, so what is added here gives
    // codigos() no empty string.
    if (e.isEmpty() || ui::FilterListRules::code(e).trimmed().isEmpty())
        return;
    // Only the codes are compared: after "12-Rent", an entry "12-Other" is dropped and the first
    // description stays.
    for (int i = 0; i < lbLista->count(); ++i)
        if (ui::FilterListRules::code(lbLista->item(i)->text()) == ui::FilterListRules::code(e))
            return;
    lbLista->addItem(e);
}

QStringList CodeListFrame::codigos() const
{
    QStringList c;
    for (int i = 0; i < lbLista->count(); ++i)
        c << ui::FilterListRules::code(lbLista->item(i)->text()).trimmed();
    return c;
}

void CodeListFrame::pesquisar()
{
    // Calling an empty std::function would throw, so a frame built without a search ignores the
    // button and F2.
    if (!pesquisar_)
        return;
    const QString entrada = pesquisar_();
    if (!entrada.isEmpty())
        adicionar(entrada);
}

bool CodeListFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edCodigo && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2) {
        pesquisar();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace kv::registries
