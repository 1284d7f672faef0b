#include "finance/payables/forms/PrintFormFields.h"

#include "platform/MessageService.h"
#include "platform/PrinterQueues.h"
#include "platform/gui/ModalRunner.h"
#include "ui/forms/TFgaPrint.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QShortcut>

namespace kv::finance::payables {

namespace {

class EnterComoTab : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* k = static_cast<QKeyEvent*>(event);
            auto* w = qobject_cast<QWidget*>(watched);
            if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && w &&
                !qobject_cast<QAbstractButton*>(w)) {
                QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
                QApplication::sendEvent(w, &tab);
                return true;
            }
        }
        return false;
    }
};

}  // namespace

QLineEdit* novoCampoData(QWidget* pai, const QString& nome)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(nome);
    e->setInputMask(QStringLiteral("99/99/9999;_"));
    e->setMaximumWidth(110);
    return e;
}

bool campoDataVazio(const QLineEdit* campo)
{
    QString t = campo->text();
    t.remove(QLatin1Char('/'));
    return t.trimmed().isEmpty();
}

QDate dataDoCampo(const QLineEdit* campo)
{
    if (campoDataVazio(campo))
        return {};
    return QDate::fromString(campo->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
}

void aoF2(QWidget* campo, std::function<void()> pesquisa)
{
    auto* atalho = new QShortcut(QKeySequence(Qt::Key_F2), campo);
    atalho->setContext(Qt::WidgetShortcut);
    QObject::connect(atalho, &QShortcut::activated, campo, std::move(pesquisa));
}

void enterComoTab(QWidget* janela)
{
    auto* filtro = new EnterComoTab(janela);
    for (QLineEdit* e : janela->findChildren<QLineEdit*>())
        e->installEventFilter(filtro);
}

void ligarImpressora(QWidget* janela, QPushButton* propriedades, QPushButton* configura,
                     std::function<void()> depois)
{
    QObject::connect(propriedades, &QPushButton::clicked, janela, [janela, depois] {
        QPrinter printer;
        QPrintDialog dialogo(&printer, janela);
        ModalRunner::exec(dialogo);
        if (depois)
            depois();
    });
    QObject::connect(configura, &QPushButton::clicked, janela, [] { ui::TFgaPrint::Executar(); });
}

QString impressoraAtual()
{
    return PrinterQueues::chosen();
}

QString caminhoDaImpressora()
{
    const QString fila = PrinterQueues::chosen();
    return fila.isEmpty() ? QString() : PrinterQueues::deviceUri(fila);
}

void Aviso(const QString& texto)
{
    MessageService::warning(QStringLiteral("AVISO"), texto);
}

}  // namespace kv::finance::payables
