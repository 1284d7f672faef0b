/*
 * Couples the amount edits of a settlement and owns the end of its unit of work. Leaving the
 * amount paid rewrites interest, fine and discount from the rules given at construction, and
 * leaving the interest then works the fine out again against valorDoTitulo_. Edits are looked up
 * by object name at each use, so the form must exist before ligar() and keep those names. Nothing
 * here commits: a unit still active when the window closes or is destroyed is rolled back.
 */
#include "finance/titles/forms/SettlementWindow.h"

#include "db/BrazilianNumber.h"
#include "finance/titles/forms/LoggedUserRights.h"
#include "platform/MessageService.h"
#include "ui/forms/ProximoCampo.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TKvRegistryForm.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <exception>
#include <utility>

namespace kv::finance::titles {

namespace {
const QString kDataDaBaixa = QStringLiteral("dd/MM/yyyy");
}

Decimal valorDaColuna(const QVariant& v)
{
    const QString texto = v.toString().trimmed();
    return texto.isEmpty() ? Decimal() : Decimal::fromString(texto).rounded(4);
}

SettlementWindow::SettlementWindow(Regras regras, QWidget* parent)
    : QDialog(parent), regras_(std::move(regras))
{
}

SettlementWindow::~SettlementWindow()
{
    // Covers a window destroyed without passing through done(); after done() the pointer is
    // already empty and this does nothing.
    terminarUnidade();
}

void SettlementWindow::ligar()
{
    // Edits created after this loop are not watched. A second call would connect the exit slots
    // twice.
    for (QLineEdit* e : findChildren<QLineEdit*>())
        e->installEventFilter(this);
    connect(findChild<QLineEdit*>(QStringLiteral("NuValorBaixado")), &QLineEdit::editingFinished, this,
            &SettlementWindow::NuValorBaixadoExit);
    connect(findChild<QLineEdit*>(QStringLiteral("NuJuros")), &QLineEdit::editingFinished, this,
            &SettlementWindow::NuJurosExit);
}

Decimal SettlementWindow::valorDe(const char* campo) const
{
    auto* e = findChild<QLineEdit*>(QString::fromLatin1(campo));
    // Text that does not parse comes back as zero, the same as a typed 0, so valoresLegiveis() has
    // to pass before these values are used to settle.
    const auto lido = db::BrazilianNumber::parse(e->text().trimmed());
    return lido ? Decimal::fromString(*lido) : Decimal();
}

void SettlementWindow::mostrarValor(const char* campo, const Decimal& valor)
{
    // Setting the text does not emit editingFinished, so filling one amount does not set off the
    // exit slot of another.
    findChild<QLineEdit*>(QString::fromLatin1(campo))
        ->setText(db::BrazilianNumber::format(QVariant(valor.toString(2))));
}

QDate SettlementWindow::dataDe(const char* campo) const
{
    // Text that does not match the format gives an invalid date, which mostrarData() would show as
    // blank.
    return QDate::fromString(findChild<QLineEdit*>(QString::fromLatin1(campo))->text(), kDataDaBaixa);
}

void SettlementWindow::mostrarData(const char* campo, const QDate& data)
{
    findChild<QLineEdit*>(QString::fromLatin1(campo))
        ->setText(data.isValid() ? data.toString(kDataDaBaixa) : QString());
}

void SettlementWindow::focar(const QString& campo)
{
    if (auto* w = findChild<QWidget*>(campo))
        w->setFocus();
}

bool SettlementWindow::valoresLegiveis()
{
    // An amount that does not read is refused, never taken as 0.
    for (const auto& [campo, rotulo] : {std::pair{"NuValorBaixado", "VALOR BAIXADO"},
                                        {"NuJuros", "VALOR JUROS"},
                                        {"NuMulta", "VALOR MULTA"},
                                        {"NuDesconto", "VALOR DESCONTO"}}) {
        // The first refusal ends the check, so the list's order decides which edit is reported and
        // focused.
        const QString ilegivel = regras_.valorIlegivel(
            QString::fromLatin1(rotulo), findChild<QLineEdit*>(QString::fromLatin1(campo))->text());
        if (!ilegivel.isEmpty()) {
            MessageService::error(ui::TKvRegistryForm::nomeModulo(), ilegivel);
            focar(QString::fromLatin1(campo));
            return false;
        }
    }
    return true;
}

void SettlementWindow::NuValorBaixadoExit()
{
    auto* pago = findChild<QLineEdit*>(QStringLiteral("NuValorBaixado"));
    // Nothing follows from an amount that does not read; the settlement refuses it.
    if (!regras_.valorIlegivel(QString(), pago->text()).isEmpty())
        return;
    const Sugestao v = regras_.aoSairDoValorBaixado(valorDoTitulo_, valorDe("NuValorBaixado"));
    // The old fine belonged to the previous amount paid; it stays at zero until the interest is
    // left.
    mostrarValor("NuMulta", Decimal());
    mostrarValor("NuJuros", v.juros);
    mostrarValor("NuDesconto", v.desconto);
    findChild<QLineEdit*>(QStringLiteral("NuJuros"))->setReadOnly(!v.jurosEditavel);
}

void SettlementWindow::NuJurosExit()
{
    const Decimal baixado = valorDe("NuValorBaixado");
    // Only an excess over the title is split. With a title of 100.00, 110.00 paid and interest of
    // 4.00, the fine is the remaining 6.00; interest of 12.00 is refused, being above the 10.00
    // excess.
    if (!(baixado > valorDoTitulo_))
        return;
    QString recusa;
    const Decimal multa = regras_.multaPelosJuros(valorDoTitulo_, baixado, valorDe("NuJuros"), &recusa);
    if (recusa.isEmpty()) {
        mostrarValor("NuMulta", multa);
        return;
    }
    if (regras_.jurosRecusadoComoErro)
        MessageService::error(QStringLiteral("KvMarlo"), recusa);
    else
        MessageService::warning(ui::TKvRegistryForm::nomeModulo(), recusa);
    focar(QStringLiteral("NuJuros"));
}

bool SettlementWindow::tipoPesquisado(const QString& empresa)
{
    QString codigo, registro;
    ui::PesquisaTipo(QStringLiteral("TfrmTipos"), codigo, empresa, empresa, registro);
    // An empty code means nothing was picked, and the edit keeps what it had.
    if (codigo.isEmpty())
        return false;
    findChild<QLineEdit*>(QStringLiteral("MaTipo"))->setText(codigo);
    return true;
}

bool SettlementWindow::contaPesquisada()
{
    QString codigo, registro;
    ui::PesquisaContaCorrente(QStringLiteral("TfrmCadCCorrente"), codigo, registro);
    if (codigo.isEmpty())
        return false;
    findChild<QLineEdit*>(QStringLiteral("MaConta"))->setText(codigo);
    return true;
}

std::optional<bool> SettlementWindow::direitoDeExcluir(const QString& menu, const QString& legenda)
{
    try {
        return direitosDoMenu(menu).Excluir;
    } catch (const std::exception& e) {
        MessageService::error(legenda, QString::fromUtf8(e.what()));
        // Callers must tell this from a denied right: testing the optional itself is true even
        // when it holds false.
        return std::nullopt;
    }
}

void SettlementWindow::terminarUnidade()
{
    if (unidade_) {
        // A unit already ended is only dropped, without a rollback.
        if (unidade_->isActive())
            unidade_->rollback();
        unidade_.reset();
    }
}

void SettlementWindow::done(int resultado)
{
    // accept() and reject() both arrive here, so a settlement must be committed before accept() or
    // it is undone.
    terminarUnidade();
    QDialog::done(resultado);
}

// Enter walks the edits in tab order (the suite's rule, passing over the
// search buttons); F2 on the type or the account searches it.
bool SettlementWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(event);
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            kv::ui::avancarCampo(this);
            // Consuming the key keeps Enter from pressing the dialog's default button; the exit
            // slots run when the focus leaves the edit.
            return true;
        }
        if (tecla->key() == Qt::Key_F2) {
            if (watched->objectName() == QLatin1String("MaTipo"))
                pesquisarTipo();
            else if (watched->objectName() == QLatin1String("MaConta"))
                pesquisarConta();
            // F2 is consumed on every watched edit, including those with no search.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace kv::finance::titles
