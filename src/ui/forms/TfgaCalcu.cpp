/*
 * Runs the calculator window. Button clicks and key presses both end in tecla, which picks an
 * operation on fita_ and runs it through executar; that in turn redraws entry and tape with
 * mostrar. Transportar takes the other direction and writes the entry into the target widget. The
 * open window and its target are both held by QPointer, so either may be destroyed without leaving
 * a dangling pointer behind.
 */
#include "ui/forms/TfgaCalcu.h"

#include "ui_TfgaCalcu.h"

#include "common/ConfiguracaoGlobal.h"
#include "db/DataSet.h"
#include "db/DataSetModel.h"
#include "db/forms/FieldBinder.h"
#include "platform/MessageService.h"
#include "ui/forms/TKvDBGrid.h"

#include <QAbstractSpinBox>
#include <QDoubleSpinBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>

#include <cmath>
#include <stdexcept>

namespace kv::ui {

namespace {

QPointer<TfgaCalcu>& instancia()
{
    static QPointer<TfgaCalcu> calculadora;
    return calculadora;
}

}  // namespace

TfgaCalcu* TfgaCalcu::aberta()
{
    return instancia().data();
}

TfgaCalcu* TfgaCalcu::Mostrar(QWidget* alvo, int top, int left)
{
    // A second call only brings the window forward; top and left are ignored along with the new
    // target.
    if (TfgaCalcu* open = aberta()) {
        open->show();
        open->raise();
        open->activateWindow();
        return open;
    }
    auto* calc = new TfgaCalcu(alvo);
    instancia() = calc;
    if (top != 0 || left != 0) {
        calc->move(left, top);
    } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect area = screen->availableGeometry();
        // move takes the top left corner, so half the size is subtracted: a centre x of 960 and a
        // width of 300 give 810.
        calc->move(area.center() - QPoint(calc->width() / 2, calc->height() / 2));
    }
    calc->show();
    return calc;
}

TfgaCalcu::TfgaCalcu(QWidget* alvo, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowTitleHint), ui_(new Ui::TfgaCalcu),
      alvo_(alvo)
{
    ui_->setupUi(this);
    // Closing deletes the window, which also clears the pointer in instancia, so the next Mostrar
    // builds a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Calculadora ") + PegarNomeModulo());
    QFont tape(QStringLiteral("Courier New"));
    tape.setStyleHint(QFont::TypeWriter);
    ui_->MmFita->setFont(tape);
    ui_->MmFita->setAlignment(Qt::AlignRight);
    QFont entry = ui_->PnEntrada->font();
    entry.setPointSize(entry.pointSize() + 4);
    entry.setBold(true);
    ui_->PnEntrada->setFont(entry);
    fixar(false);

    // The filter goes on every child so that keys reach tecla whichever of them has the focus.
    // This must follow setupUi, which creates them.
    const auto keys = findChildren<QWidget*>();
    for (QWidget* child : keys)
        child->installEventFilter(this);
    // Each button sends the key it shows.
    const QList<QPair<QPushButton*, int>> buttons = {
        {ui_->Btn0, Qt::Key_0},           {ui_->Btn1, Qt::Key_1},
        {ui_->Btn2, Qt::Key_2},           {ui_->Btn3, Qt::Key_3},
        {ui_->Btn4, Qt::Key_4},           {ui_->Btn5, Qt::Key_5},
        {ui_->Btn6, Qt::Key_6},           {ui_->Btn7, Qt::Key_7},
        {ui_->Btn8, Qt::Key_8},           {ui_->Btn9, Qt::Key_9},
        {ui_->BtnVirgula, Qt::Key_Comma}, {ui_->BtnMais, Qt::Key_Plus},
        {ui_->BtnMenos, Qt::Key_Minus},   {ui_->BtnVezes, Qt::Key_Asterisk},
        {ui_->BtnDividir, Qt::Key_Slash}, {ui_->BtnPorcento, Qt::Key_Percent},
        {ui_->BtnIgual, Qt::Key_Equal},   {ui_->BtnC, Qt::Key_C},
        {ui_->BtnE, Qt::Key_E},           {ui_->BtnApagar, Qt::Key_Backspace},
    };
    for (const auto& [button, key] : buttons) {
        // tecla tests the text before most key codes, so a button's caption decides what it does.
        // Backspace has no character of its own and passes an empty text, leaving only its key
        // code to match.
        const QString text = key == Qt::Key_Backspace ? QString() : button->text();
        connect(button, &QPushButton::clicked, this, [this, key, text] { tecla(key, text); });
    }
    connect(ui_->BtnPin, &QToolButton::toggled, this, &TfgaCalcu::fixar);
    mostrar();
}

TfgaCalcu::~TfgaCalcu() = default;

void TfgaCalcu::fixar(bool fixa)
{
    // Set before the early return, so the constructor's fixar(false) gives the button its icon
    // though the flag does not change.
    ui_->BtnPin->setIcon(
        style()->standardIcon(fixa ? QStyle::SP_TitleBarUnshadeButton : QStyle::SP_TitleBarShadeButton));
    if (fixa == bool(windowFlags() & Qt::WindowStaysOnTopHint))
        return;
    // Qt hides a window when its flags change, so visibility is read first and restored
    // afterwards. During construction the window is not visible and stays hidden.
    const bool visible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, fixa);
    if (visible)
        show();
}

void TfgaCalcu::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    ui_->MmFita->setFocus();
}

// An exception from the tape becomes a message, and the redraw runs either way so that the window
// shows the state the tape was left in.
void TfgaCalcu::executar(const std::function<void()>& acao)
{
    try {
        acao();
    } catch (const std::exception& e) {
        MessageService::error(QString(), QString::fromUtf8(e.what()));
    }
    mostrar();
}

void TfgaCalcu::mostrar()
{
    ui_->PnEntrada->setText(fita_.entrada());
    QString html;
    for (const CalculadoraFita::LinhaFita& linha : fita_.fita()) {
        // Escaping comes first; done after the replacement it would turn the & of &nbsp; into
        // &amp;. The hard spaces keep runs of blanks, which HTML would collapse into one.
        const QString text = linha.texto.toHtmlEscaped().replace(u' ', QStringLiteral("&nbsp;"));
        html += linha.vermelho
                    ? QStringLiteral("<p align=right style=\"margin:0\"><b><font color=red>%1</font></b></p>")
                          .arg(text)
                    : QStringLiteral("<p align=right style=\"margin:0\">%1</p>").arg(text);
    }
    ui_->MmFita->setHtml(html);
    ui_->MmFita->moveCursor(QTextCursor::End);
}

bool TfgaCalcu::tecla(int key, const QString& text)
{
    // Text that is empty or longer than one character gives a null QChar, so only the key code
    // tests can match. Both comma and point enter the decimal comma.
    const QChar c = text.size() == 1 ? text.at(0) : QChar();
    if (c.isDigit())
        executar([&] { fita_.digito(c); });
    else if (c == u',' || c == u'.')
        executar([&] { fita_.digito(u','); });
    else if (c == u'+' || c == u'-' || c == u'*' || c == u'/')
        executar([&] { fita_.operador(c); });
    else if (c == u'%')
        executar([&] { fita_.porcento(); });
    else if (c == u'=' || key == Qt::Key_Return || key == Qt::Key_Enter)
        executar([&] { fita_.igual(); });
    else if (c == u'C' || key == Qt::Key_Escape)
        executar([&] { fita_.limparTudo(); });
    else if (c == u'E' || c == u'e')
        executar([&] { fita_.limparEntrada(); });
    else if (key == Qt::Key_Backspace)
        executar([&] { fita_.apagarUltimo(); });
    else if (key == Qt::Key_F3)
        Transportar();
    else if (key == Qt::Key_F6) {
        Transportar();
        close();
    } else if (key == Qt::Key_F12)
        close();
    else
        return false;
    return true;
}

bool TfgaCalcu::Transportar()
{
    // Null when no target was given or when it has since been destroyed.
    QWidget* target = alvo_;
    if (!target)
        return false;
    const double value = CalculadoraFita::valor(fita_.entrada());
    if (auto* edit = qobject_cast<QLineEdit*>(target)) {
        // A FieldBinder directly under the edit marks it as bound to a field; such an edit is
        // written only while its data set is being edited.
        if (auto* binder = edit->findChild<db::FieldBinder*>(QString(), Qt::FindDirectChildrenOnly)) {
            db::DataSet* data = binder->dataSet();
            if (!data || !data->isEditing())
                return false;
            // "#############0.00" in the workstation's decimal form.
            const double rounded = std::round(value * 100) / 100;
            // For 1234.567 the rounded value is 1234.57 and the text "1234,57". QString::number
            // writes a point whatever the locale, hence the replacement. A text field stores this
            // string, other fields the number.
            const QString text = QString::number(rounded, 'f', 2).replace(u'.', u',');
            edit->setText(text);
            const bool isText = data->field(binder->fieldName()).def().isText();
            data->setValue(binder->fieldName(), isText ? QVariant(text) : QVariant(rounded));
            return true;
        }
        // An unbound edit takes the entry as it is displayed, without rounding to two places.
        edit->setText(fita_.entrada());
        return true;
    }
    if (auto* grid = qobject_cast<TKvDBGrid*>(target)) {
        db::DataSet* data = grid->dataSet();
        // The current column selects the field; without a model the name stays empty and the
        // transfer is refused below.
        const QString field = grid->dataSetModel()
                                  ? grid->dataSetModel()->fieldNameAt(grid->currentIndex().column())
                                  : QString();
        if (!data || !data->isEditing() || field.isEmpty())
            return false;
        data->setValue(field, value);
        return true;
    }
    if (auto* spin = qobject_cast<QDoubleSpinBox*>(target)) {
        spin->setValue(value);
        return true;
    }
    return false;
}

bool TfgaCalcu::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Returning true keeps the child from handling the key as well, so Enter on a focused
        // button counts as "=" and does not press it.
        if (tecla(key->key(), key->text()))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Serves keys delivered to the window itself, since the filter is installed on its children only.
void TfgaCalcu::keyPressEvent(QKeyEvent* event)
{
    if (!tecla(event->key(), event->text()))
        QWidget::keyPressEvent(event);
}

}  // namespace kv::ui
