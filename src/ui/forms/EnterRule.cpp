#include "ui/forms/EnterRule.h"

#include "platform/gui/ModalRunner.h"
#include "ui/forms/ProximoCampo.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QProgressDialog>
#include <QPushButton>
#include <QTextEdit>
#include <QWizard>

namespace kv::ui {

namespace {

const char* const kRegra = "kvRegraDoEnter";
const char* const kProprio = "kvEnterProprio";
const char* const kPressiona = "kvEnterPressiona";

bool ehEnter(const QKeyEvent& e)
{
    const Qt::KeyboardModifiers m = e.modifiers() & ~Qt::KeypadModifier;
    return (e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter) && m == Qt::NoModifier;
}

}  // namespace

bool guardaOEnter(const QWidget* w)
{
    for (const QWidget* p = w; p; p = p->parentWidget()) {
        if (qobject_cast<const QAbstractItemView*>(p))
            return true;
        if (auto* t = qobject_cast<const QTextEdit*>(p); t && !t->isReadOnly())
            return true;
        if (auto* t = qobject_cast<const QPlainTextEdit*>(p); t && !t->isReadOnly())
            return true;
        if (p->isWindow())
            break;
    }
    return false;
}

namespace {

// Watches every Enter the application delivers; acts only in the windows
// that follow the rule.
class RegraDoEnter : public QObject {
public:
    static RegraDoEnter& instancia()
    {
        static auto* regra = [] {
            auto* r = new RegraDoEnter;
            qApp->installEventFilter(r);
            return r;
        }();
        return *regra;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        auto& tecla = *static_cast<QKeyEvent*>(event);
        if (!ehEnter(tecla))
            return false;
        auto* w = static_cast<QWidget*>(watched);
        QWidget* janela = w->window();
        if (!segueRegraDoEnter(janela))
            return false;
        QWidget* foco = QApplication::focusWidget();
        if (w == foco) {
            // First delivery: the focused widget has not seen the key yet.
            origem_ = foco;
            evento_ = event;
            if (mantemEnterProprio(foco) || guardaOEnter(foco))
                return false;
            auto* botao = qobject_cast<QAbstractButton*>(foco);
            if (botao && !botao->isCheckable()) {
                if (pressionadoPeloEnter(botao))
                    botao->click();
                else
                    focarProximoCampo(foco);
                return true;
            }
            return false;
        }
        // The key came back up to the window: no field took it.
        if (w != janela || evento_ != event || !origem_)
            return false;
        QPointer<QWidget> origem = std::exchange(origem_, nullptr);
        evento_ = nullptr;
        if (mantemEnterProprio(origem) || guardaOEnter(origem))
            return false;
        // A handler of the field already moved the focus: that was the move.
        if (QApplication::focusWidget() != origem)
            return true;
        focarProximoCampo(origem);
        return true;
    }

private:
    QPointer<QWidget> origem_;
    const QEvent* evento_ = nullptr;
};

}  // namespace

void aplicarRegraDoEnter(QWidget* janela)
{
    if (!janela)
        return;
    RegraDoEnter::instancia();
    janela->setProperty(kRegra, true);
    // The suite's record windows press Gravar, Cancelar and Sair on Enter.
    for (const char* nome : {"BtnGravar", "BtnCancelar", "BtnSair"})
        for (QAbstractButton* b : janela->findChildren<QAbstractButton*>(QLatin1String(nome)))
            enterPressiona(b);
}

bool dialogoDoQt(const QDialog& d)
{
    if (qobject_cast<const QFileDialog*>(&d) || qobject_cast<const QMessageBox*>(&d) ||
        qobject_cast<const QColorDialog*>(&d) || qobject_cast<const QFontDialog*>(&d) ||
        qobject_cast<const QProgressDialog*>(&d) || qobject_cast<const QWizard*>(&d))
        return true;
    return qobject_cast<const QPrintDialog*>(&d) || qobject_cast<const QPageSetupDialog*>(&d) ||
           qobject_cast<const QPrintPreviewDialog*>(&d);
}

namespace {

// Every dialog the modal runner runs joins the rule as it opens.
const bool dialogosSeguemARegra = [] {
    ModalRunner::aoExecutar([](QDialog& d) { aplicarRegraDoEnterAoDialogo(d); });
    return true;
}();

}  // namespace

void aplicarRegraDoEnterAoDialogo(QDialog& dialogo)
{
    if (dialogoDoQt(dialogo) || segueRegraDoEnter(&dialogo))
        return;
    // A dialog made with a default button (the login's OK, a question's
    // answer) gives Enter that job: Enter presses it from any field.
    for (const QPushButton* b : dialogo.findChildren<QPushButton*>())
        if (b->isDefault())
            return;
    aplicarRegraDoEnter(&dialogo);
    // A dialog's confirmation is the accepting buttons of its box: the clerk
    // who reached one by Enter confirms with Enter.
    for (QDialogButtonBox* caixa : dialogo.findChildren<QDialogButtonBox*>())
        for (QAbstractButton* b : caixa->buttons()) {
            const QDialogButtonBox::ButtonRole papel = caixa->buttonRole(b);
            if (papel == QDialogButtonBox::AcceptRole || papel == QDialogButtonBox::YesRole ||
                papel == QDialogButtonBox::ApplyRole)
                enterPressiona(b);
        }
}

QStringList foraDaOrdem(const QWidget& janela, const QStringList& campos)
{
    QStringList faltas;
    QHash<const QWidget*, QString> doQuadro;
    for (const QString& nome : campos) {
        QWidget* w = janela.findChild<QWidget*>(nome);
        if (!w)
            faltas << QStringLiteral("has no field %1").arg(nome);
        else
            doQuadro.insert(w, nome);
    }
    // The fields as the tab order meets them, from the window onwards (a
    // field disabled or hidden for now keeps its place).
    QStringList alcancados;
    const QWidget* inicio = &janela;
    for (const QWidget* w = inicio->nextInFocusChain(); w && w != inicio; w = w->nextInFocusChain())
        if (const auto it = doQuadro.constFind(w);
            it != doQuadro.cend() && (w->focusPolicy() & Qt::TabFocus) && !alcancados.contains(*it))
            alcancados << *it;
    for (const QString& nome : campos)
        if (doQuadro.key(nome) && !alcancados.contains(nome))
            faltas << QStringLiteral("%1 is not in the tab order").arg(nome);
    QStringList esperados;
    for (const QString& nome : campos)
        if (alcancados.contains(nome))
            esperados << nome;
    for (qsizetype i = 0; i < alcancados.size(); ++i)
        if (alcancados[i] != esperados[i]) {
            faltas << QStringLiteral("Tab reaches %1 where the fields have %2 (%3)")
                          .arg(alcancados[i], esperados[i], alcancados.mid(i).join(QLatin1Char(' ')));
            break;
        }
    return faltas;
}

bool segueRegraDoEnter(const QWidget* janela)
{
    return janela && janela->property(kRegra).toBool();
}

void manterEnterProprio(QWidget* janelaOuCampo)
{
    if (janelaOuCampo)
        janelaOuCampo->setProperty(kProprio, true);
}

bool mantemEnterProprio(const QWidget* campo)
{
    for (const QWidget* p = campo; p; p = p->parentWidget()) {
        if (p->property(kProprio).toBool())
            return true;
        if (p->isWindow())
            break;
    }
    return false;
}

void enterPressiona(QAbstractButton* botao)
{
    if (botao)
        botao->setProperty(kPressiona, true);
}

bool pressionadoPeloEnter(const QWidget* botao)
{
    return botao && botao->property(kPressiona).toBool();
}

}  // namespace kv::ui
