#include "FormSteps.h"

#include "db/DataSetModel.h"
#include "platform/gui/ModalRunner.h"
#include "ui/EscapedErrors.h"
#include "ui/forms/ProximoCampo.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

#include <optional>

namespace kv::tools {

namespace {

const QStringList kAcoes = {QStringLiteral("click"),  QStringLiteral("check"),  QStringLiteral("type"),
                            QStringLiteral("choose"), QStringLiteral("row"),    QStringLiteral("open"),
                            QStringLiteral("see"),    QStringLiteral("answer"), QStringLiteral("file"),
                            QStringLiteral("cell")};

// The buttons of a message box by the text the clerk reads on them.
const std::pair<const char16_t*, MessageButton> kBotoes[] = {
    {u"Sim", MessageButton::Yes},      {u"Não", MessageButton::No},        {u"OK", MessageButton::Ok},
    {u"Cancelar", MessageButton::Cancel}, {u"Anular", MessageButton::Abort}, {u"Repetir", MessageButton::Retry},
    {u"Ignorar", MessageButton::Ignore},
};

std::optional<MessageButton> botaoPeloTexto(const QString& texto)
{
    for (const auto& [nome, botao] : kBotoes)
        if (texto.compare(QString::fromUtf16(nome), Qt::CaseInsensitive) == 0)
            return botao;
    return std::nullopt;
}

struct Passo {
    QString acao, nome, valor;
};

Passo lerPasso(const QString& texto)
{
    Passo p;
    p.acao = texto.section(QLatin1Char(':'), 0, 0);
    const QString resto = texto.section(QLatin1Char(':'), 1);
    p.nome = resto.section(QLatin1Char('='), 0, 0);
    p.valor = resto.section(QLatin1Char('='), 1);
    return p;
}

template <typename T> T* achar(QWidget& janela, const QString& nome)
{
    if (janela.objectName() == nome)
        if (auto* w = qobject_cast<T*>(&janela))
            return w;
    return janela.findChild<T*>(nome);
}

// A button by its name, or by its caption without the shortcut mark
// ("Concluída" for a radio button that has no name).
QAbstractButton* acharBotao(QWidget& janela, const QString& nome)
{
    if (auto* b = achar<QAbstractButton>(janela, nome))
        return b;
    for (QAbstractButton* b : janela.findChildren<QAbstractButton*>())
        if (b->text().remove(QLatin1Char('&')) == nome)
            return b;
    return nullptr;
}

// A clerk reaches only the controls he sees enabled.
bool alcancavel(QWidget* w, const QString& nome, QTextStream& saida)
{
    if (w->isEnabled())
        return true;
    saida << "korvane-form: " << nome << " is disabled\n";
    return false;
}

// A "cell:" step's value: "ROW,COLUMN=TEXT".
struct Celula {
    int linha = -1;
    QString coluna, texto;
};

std::optional<Celula> lerCelula(const QString& valor)
{
    bool ok = false;
    Celula c;
    c.linha = valor.section(QLatin1Char(','), 0, 0).trimmed().toInt(&ok);
    const QString resto = valor.section(QLatin1Char(','), 1);
    c.coluna = resto.section(QLatin1Char('='), 0, 0).trimmed();
    c.texto = resto.section(QLatin1Char('='), 1);
    if (!ok || c.linha < 0 || c.coluna.isEmpty() || !resto.contains(QLatin1Char('=')))
        return std::nullopt;
    return c;
}

// The grid's column by the title the clerk reads over it (without the
// shortcut mark) or by the field it shows; -1 when none.
int colunaDaGrade(const QAbstractItemView& v, const QString& nome)
{
    const QAbstractItemModel* m = v.model();
    const auto* campos = qobject_cast<const db::DataSetModel*>(m);
    for (int c = 0; c < m->columnCount(); ++c) {
        const QString titulo = m->headerData(c, Qt::Horizontal).toString().remove(QLatin1Char('&')).trimmed();
        if (titulo.compare(nome, Qt::CaseInsensitive) == 0 ||
            (campos && campos->fieldNameAt(c).compare(nome, Qt::CaseInsensitive) == 0))
            return c;
    }
    return -1;
}

// The editor the grid opened on its current cell: the focused widget inside
// its viewport, else the one visible line edit there.
QWidget* editorDaCelula(QAbstractItemView& v)
{
    QWidget* foco = QApplication::focusWidget();
    if (foco && v.viewport()->isAncestorOf(foco))
        return foco;
    for (QWidget* w : v.viewport()->findChildren<QWidget*>())
        if (w->isVisible() && (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
                               qobject_cast<QComboBox*>(w)))
            return w;
    return nullptr;
}

// Types a "cell:" step's text into the grid's cell as the clerk does.
bool digitarNaCelula(QAbstractItemView& v, const QString& nome, const Celula& c, QTextStream& saida)
{
    if (!alcancavel(&v, nome, saida))
        return false;
    if (!v.model() || c.linha >= v.model()->rowCount()) {
        saida << "korvane-form: " << nome << " has no row " << c.linha << '\n';
        return false;
    }
    const int coluna = colunaDaGrade(v, c.coluna);
    if (coluna < 0) {
        saida << "korvane-form: " << nome << " has no column " << c.coluna << '\n';
        return false;
    }
    const QModelIndex celula = v.model()->index(c.linha, coluna);
    v.setFocus();
    v.setCurrentIndex(celula);
    // Opened as the clerk's typing opens it: a grid or cell the window keeps
    // read-only opens no editor.
    QWidget* editor = nullptr;
    if ((v.model()->flags(celula) & Qt::ItemIsEditable) &&
        v.editTriggers() != QAbstractItemView::NoEditTriggers) {
        v.edit(celula);
        editor = editorDaCelula(v);
    }
    if (!editor) {
        saida << "korvane-form: " << nome << "'s cell " << c.linha << ',' << c.coluna << " is not editable\n";
        return false;
    }
    QLineEdit* linha = qobject_cast<QLineEdit*>(editor);
    if (auto* s = qobject_cast<QAbstractSpinBox*>(editor))
        linha = s->findChild<QLineEdit*>();
    if (linha) {
        linha->selectAll();
        linha->insert(c.texto);
    } else if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        combo->setCurrentText(c.texto);
    }
    // Left by Tab: the delegate commits the text and the grid moves on.
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(editor, &tab);
    QApplication::processEvents();
    return true;
}

}  // namespace

FormSteps::FormSteps(const QStringList& passos, QTextStream& saida) : passos_(passos), saida_(saida)
{
    // A window may open its file dialog as it opens, before any step runs:
    // the files are ready from the start.
    for (const QString& passo : passos)
        if (lerPasso(passo).acao == QLatin1String("file"))
            arquivos_ << passo.section(QLatin1Char(':'), 1);
}

QStringList FormSteps::invalidos(const QStringList& passos)
{
    QStringList errados;
    for (const QString& texto : passos) {
        const Passo p = lerPasso(texto);
        if (!kAcoes.contains(p.acao) || (p.nome.isEmpty() && p.acao != QLatin1String("file")) ||
            !texto.contains(QLatin1Char(':')) ||
            (p.acao == QLatin1String("answer") && !botaoPeloTexto(p.nome)) ||
            (p.acao == QLatin1String("cell") && !lerCelula(p.valor)))
            errados << texto;
    }
    return errados;
}

QString FormSteps::pendente() const
{
    if (falhou_)
        return passoFalho_;
    return proximo_ < passos_.size() ? passos_[proximo_] : QString();
}

bool FormSteps::executar(QWidget& janela)
{
    while (proximo_ < passos_.size() && !falhou_) {
        bool encontrado = false;
        const QString passo = passos_[proximo_];
        bool executado = true;
        // A handler's error ends the step, as the program's event loop ends
        // the click: shown, rolled back, and the clerk goes on.
        ui::runUserAction([&] { executado = executarUm(janela, passo, encontrado); });
        if (!executado) {
            falhou_ = true;
            passoFalho_ = passo;
            return false;
        }
        if (!encontrado)
            return false;
        QApplication::processEvents();
    }
    return !falhou_;
}

bool FormSteps::executarUm(QWidget& janela, const QString& texto, bool& encontrado)
{
    const Passo p = lerPasso(texto);
    if (p.acao == QLatin1String("answer")) {
        encontrado = true;
        ++proximo_;
        respostas_ << p.nome;
        return true;
    }
    if (p.acao == QLatin1String("file")) {
        encontrado = true;
        ++proximo_;
        return true;
    }
    if (p.acao == QLatin1String("click") || p.acao == QLatin1String("check")) {
        auto* b = acharBotao(janela, p.nome);
        if (!(encontrado = b != nullptr))
            return true;
        ++proximo_;
        if (!alcancavel(b, p.nome, saida_))
            return false;
        // A box already checked is left as it is by "check".
        if (p.acao == QLatin1String("check") && b->isCheckable() && b->isChecked())
            return true;
        b->click();
        return true;
    }
    if (p.acao == QLatin1String("type")) {
        auto* e = achar<QLineEdit>(janela, p.nome);
        if (!(encontrado = e != nullptr))
            return true;
        ++proximo_;
        if (!alcancavel(e, p.nome, saida_))
            return false;
        e->setFocus();
        e->selectAll();
        e->insert(p.valor);
        emit e->textEdited(e->text());
        // Left as the clerk leaves it, by Tab: editing finishes, the focus
        // goes on and the field's exit checks run.
        emit e->editingFinished();
        ui::focarProximoCampo(e);
        if (e && e->hasFocus()) {
            QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
            QApplication::sendEvent(e, &saida);
        }
        return true;
    }
    if (p.acao == QLatin1String("choose")) {
        auto* c = achar<QComboBox>(janela, p.nome);
        if (!(encontrado = c != nullptr))
            return true;
        ++proximo_;
        if (!alcancavel(c, p.nome, saida_))
            return false;
        const int i = c->findText(p.valor);
        if (i < 0) {
            saida_ << "korvane-form: " << p.nome << " offers no " << p.valor << '\n';
            return false;
        }
        c->setCurrentIndex(i);
        emit c->activated(i);
        return true;
    }
    if (p.acao == QLatin1String("see")) {
        QWidget* w = achar<QWidget>(janela, p.nome);
        if (!(encontrado = w != nullptr))
            return true;
        ++proximo_;
        QString texto;
        if (auto* e = qobject_cast<QLineEdit*>(w))
            texto = e->text();
        else if (auto* l = qobject_cast<QLabel*>(w))
            texto = l->text();
        else if (auto* c = qobject_cast<QComboBox*>(w))
            texto = c->currentText();
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            texto = b->text();
        if (texto.trimmed() == p.valor.trimmed())
            return true;
        saida_ << "korvane-form: " << p.nome << " shows " << texto << ", not " << p.valor << '\n';
        return false;
    }
    auto* v = achar<QAbstractItemView>(janela, p.nome);
    if (!(encontrado = v != nullptr))
        return true;
    ++proximo_;
    if (p.acao == QLatin1String("cell"))
        return digitarNaCelula(*v, p.nome, *lerCelula(p.valor), saida_);
    const int linha = p.valor.toInt();
    if (!v->model() || linha < 0 || linha >= v->model()->rowCount()) {
        saida_ << "korvane-form: " << p.nome << " has no row " << p.valor << '\n';
        return false;
    }
    if (auto* t = qobject_cast<QTableWidget*>(v))
        t->selectRow(linha);
    else
        v->setCurrentIndex(v->model()->index(linha, 0));
    if (p.acao == QLatin1String("open")) {
        if (!alcancavel(v, p.nome, saida_))
            return false;
        emit v->doubleClicked(v->model()->index(linha, 0));
    }
    return true;
}

std::pair<MessageButton, bool> FormSteps::responder(const MessageRequest& caixa)
{
    if (respostas_.isEmpty())
        return {caixa.defaultButton, false};
    const QString nome = respostas_.takeFirst();
    const std::optional<MessageButton> botao = botaoPeloTexto(nome);
    if (!botao || !caixa.buttons.contains(*botao)) {
        saida_ << "korvane-form: the box offers no " << nome << '\n';
        falhou_ = true;
        passoFalho_ = QStringLiteral("answer:") + nome;
        return {caixa.defaultButton, false};
    }
    saida_ << "answered: " << nome << '\n';
    saida_.flush();
    return {*botao, true};
}

void FormSteps::vigiarJanelas()
{
    // A file dialog, or a box of Qt's own, runs a loop of its own outside
    // the modal runner: looked for while it waits.
    auto* vigia = new QTimer(qApp);
    vigia->setInterval(200);
    QObject::connect(vigia, &QTimer::timeout, [this] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || w->property("kvVisto").toBool())
            return;
        if (auto* d = qobject_cast<QFileDialog*>(w); d && !arquivos_.isEmpty()) {
            const QString caminho = arquivos_.takeFirst();
            saida_ << "file: " << caminho << '\n';
            saida_.flush();
            d->setProperty("kvVisto", true);
            d->selectFile(caminho);
            QMetaObject::invokeMethod(d, "accept");
            return;
        }
        // Nothing here can answer it: the check ends rather than wait.
        saida_ << "korvane-form: a window the tool cannot answer opened: " << w->metaObject()->className()
               << '\t' << w->windowTitle() << '\n';
        saida_.flush();
        falhou_ = true;
        if (passoFalho_.isEmpty())
            passoFalho_ = QStringLiteral("(a window no step answers: %1)").arg(w->windowTitle());
        w->setProperty("kvVisto", true);
        w->close();
        if (auto* d = qobject_cast<QDialog*>(w))
            d->reject();
    });
    vigia->start();
}

void FormSteps::conduzirDialogos()
{
    ModalRunner::setDriver([this](QDialog& d) {
        saida_ << "dialog: " << d.objectName() << '\t' << d.windowTitle() << '\n';
        saida_.flush();
        executar(d);
        // A dialog its steps did not close is closed as its Cancel would.
        return d.result() == QDialog::Accepted ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
}

}  // namespace kv::tools
