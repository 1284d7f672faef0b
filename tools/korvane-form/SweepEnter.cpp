// `--sweep enter`: the window, and the dialogs its buttons open, walked by
// Enter as a clerk types; the window's tab order against its fields' order.
#include "FieldOrders.h"
#include "FormSweeps.h"
#include "SweepTools.h"

#include "platform/gui/ModalRunner.h"
#include "ui/EscapedErrors.h"
#include "ui/forms/EnterRule.h"
#include "ui/forms/ProximoCampo.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTextStream>
#include <QToolButton>

namespace kv::tools {

namespace {

// The longest walk: enough for the fields of any one page of a window.
constexpr int kPassos = 14;

bool editavel(const QWidget* w)
{
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return !e->isReadOnly() && !qobject_cast<const QAbstractSpinBox*>(e->parentWidget()) &&
               !qobject_cast<const QComboBox*>(e->parentWidget());
    if (auto* s = qobject_cast<const QAbstractSpinBox*>(w))
        return !s->isReadOnly();
    return qobject_cast<const QComboBox*>(w) != nullptr;
}

bool alcancavel(const QWidget* w, const QWidget* janela)
{
    return w->window() == janela && w->isEnabled() && w->isVisibleTo(janela) &&
           (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy();
}

// The first editable field of the window's tab order.
QWidget* primeiroCampo(QWidget& janela)
{
    QWidget* inicio = &janela;
    for (QWidget* w = inicio->nextInFocusChain(); w && w != inicio; w = w->nextInFocusChain())
        if (alcancavel(w, &janela) && editavel(w))
            return w;
    return nullptr;
}

// The buttons that open a dialog of fields without writing anything: a
// code's search, the instalments, an item, the notes, a balance or a
// statement to look at.
bool abreDialogoDeCampos(const QAbstractButton* b)
{
    static const QRegularExpression abre(
        QString::fromUtf8("^(parcelas|itens|item|incluir item|observa[çc][õo]es(\\.\\.\\.)?|obs\\.?|"
                          "al[íi]quotas\\.\\.\\.|endere[çc]os?|contatos|vencimentos|transportadoras|"
                          "detalhes >>|avulso|campo\\.\\.\\.|consulta de saldos|consulta duplicatas|"
                          "consulta pedidos|pesquisa por obs|saldo|extrato|ocorr[êe]ncias|ficha)$"),
        QRegularExpression::CaseInsensitiveOption);
    return ui::botaoDePesquisa(b) || abre.match(sweep::texto(b)).hasMatch();
}

}  // namespace

QStringList FormSweeps::sweepEnter(QWidget& form, int& tried)
{
    // The walk from the window's first editable field; `janela` is the
    // window or a dialog it opened.
    const auto caminhar = [this, &tried](QWidget& alvo) {
        QStringList faults;
        QPointer<QWidget> janela(&alvo);
        alvo.activateWindow();
        QPointer<QWidget> atual = primeiroCampo(alvo);
        if (!atual)
            return faults;
        ui::runUserAction([&] { atual->setFocus(Qt::TabFocusReason); });
        QApplication::processEvents();
        for (int passo = 0; passo < kPassos && janela && atual; ++passo) {
            // A grid or a text of many lines takes Enter itself, and a
            // button the window presses on Enter (Gravar) is the end of the
            // fields: the walk is over.
            if (ui::guardaOEnter(atual) || ui::pressionadoPeloEnter(atual))
                break;
            QWidget* esperado = ui::proximoCampo(atual);
            if (!esperado)
                break;
            const int caixas = int(boxes_.size()), dialogos = dialogs_;
            const QWidgetList janelasAntes = QApplication::topLevelWidgets();
            ++tried;
            QPointer<QWidget> origem = atual;
            ui::runUserAction([&] {
                sweep::tecla(QApplication::focusWidget() ? QApplication::focusWidget() : atual.data(),
                             Qt::Key_Return);
            });
            QApplication::processEvents();
            if (!janela || !janela->isVisible())
                break;  // Enter pressed a button that closed it (named by the window)
            bool abriuJanela = false;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (!janelasAntes.contains(w) && w->isVisible())
                    abriuJanela = true;
            if (dialogos != dialogs_ || abriuJanela) {
                faults << QStringLiteral("Enter on %1 opened a window").arg(sweep::nome(origem));
                break;
            }
            // A box is the field refusing what it holds (an empty code): the
            // clerk would fill it first, so the walk ends there.
            if (caixas != int(boxes_.size()))
                break;
            QWidget* foco = QApplication::focusWidget();
            if (!foco || foco->window() != janela) {
                faults
                    << QStringLiteral("Enter on %1 left the window without focus").arg(sweep::nome(origem));
                break;
            }
            if (ui::mantemEnterProprio(origem)) {
                atual = foco;
                continue;
            }
            if (foco == origem) {
                faults << QStringLiteral("Enter stays on %1").arg(sweep::nome(origem));
                break;
            }
            if (qobject_cast<QToolButton*>(foco) || ui::botaoDePesquisa(foco)) {
                faults << QStringLiteral("Enter on %1 stops on the button %2")
                              .arg(sweep::nome(origem), sweep::nome(foco));
                break;
            }
            if (foco != esperado) {
                faults << QStringLiteral("Enter on %1 went to %2, the tab order says %3")
                              .arg(sweep::nome(origem), sweep::nome(foco), sweep::nome(esperado));
                break;
            }
            atual = foco;
        }
        return faults;
    };

    QPointer<QWidget> janela(&form);
    const QString classe = sweep::classe(form);
    QStringList faults = ui::foraDaOrdem(form, ordemDosCampos(classe));
    faults << caminhar(form);

    // Each dialog of fields a button opens is walked as it shows, then
    // closed unanswered; a dialog it opens in turn is only counted.
    QStringList caminhados, proprios;
    bool dentro = false;
    QString botaoAtual;
    ModalRunner::setDriver([&](QDialog& d) {
        ++dialogs_;
        // Qt's own dialogs (a file to choose) answer Enter as the desktop
        // does, and a dialog whose Enter has a job of its own (a search
        // that chooses the row found) is not walked.
        if (ui::dialogoDoQt(d) || std::exchange(dentro, true))
            return int(QDialog::Rejected);
        if (ui::mantemEnterProprio(&d)) {
            proprios << sweep::nome(&d);
            dentro = false;
            return int(QDialog::Rejected);
        }
        d.show();
        QApplication::processEvents();
        const QString nome = sweep::nome(&d);
        caminhados << nome;
        for (const QString& f : caminhar(d))
            faults << QStringLiteral("in the dialog %1 of %2: %3").arg(nome, botaoAtual, f);
        d.hide();
        dentro = false;
        return int(QDialog::Rejected);
    });
    // The walk may have ended on a button that closed the window.
    QList<QPointer<QAbstractButton>> botoes;
    if (janela)
        for (QAbstractButton* b : janela->findChildren<QAbstractButton*>())
            if (abreDialogoDeCampos(b) && b->isVisible() && b->isEnabled())
                botoes << b;
    for (const QPointer<QAbstractButton>& b : botoes) {
        if (!janela || !b || !b->isVisible() || !b->isEnabled())
            continue;
        botaoAtual = sweep::nome(b);
        const QWidgetList antes = QApplication::topLevelWidgets();
        ui::runUserAction([&] { b->click(); });
        QApplication::processEvents();
        // A window of its own shown meanwhile is no dialog to walk: closed.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!antes.contains(w) && w->isVisible() && w != janela)
                ui::runUserAction([&] { w->close(); });
        QApplication::processEvents();
    }
    ModalRunner::setDriver([this](QDialog&) {
        ++dialogs_;
        return int(QDialog::Rejected);
    });
    for (QStringList* lista : {&caminhados, &proprios})
        lista->removeDuplicates();
    if (!caminhados.isEmpty() || !proprios.isEmpty())
        out_ << "note\t" << classe << "\tdialogs walked by Enter: " << caminhados.size() << " ("
             << caminhados.join(QLatin1Char(' ')) << "), keeping their own Enter: " << proprios.size() << " ("
             << proprios.join(QLatin1Char(' ')) << ")\n";
    faults.removeDuplicates();
    return faults;
}

}  // namespace kv::tools
