/*
 * Edits a note whose title is bound to the dataset but whose text is not. The text goes from the
 * record to the memo in atualizarRotulos, when the dataset moves, and back in antesDoPost, before
 * the record is posted. Limits loaded once in the constructor are applied twice: key by key in the
 * event filter, and over the whole text in validar.
 */
#include "registries/forms/TFrmCadOBSPadrao.h"

#include "common/ConfiguracaoEmpresa.h"
#include "db/Connection.h"
#include "db/DataSet.h"
#include "db/forms/FieldBinder.h"
#include "registries/RegistryQueries.h"
#include "ui/RegistryRecord.h"
#include "ui/forms/SearchPresetRunner.h"

#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextBlock>

#include <exception>

namespace kv::registries {

TFrmCadOBSPadrao::TFrmCadOBSPadrao(QWidget* parent)
    : TKvRegistryForm(QStringLiteral("FrmCadOBSPadrao"), parent)
{
    setWindowTitle(QString::fromUtf8("Observação Padrão"));
    PaCoPadrao->setTabText(0, QString::fromUtf8("Observação Padrão"));
    auto* layout = new QFormLayout(TaShPadrao);
    DBEdTitulo = new QLineEdit(TaShPadrao);
    DBEdTitulo->setObjectName(QStringLiteral("DBEdTitulo"));
    DBEdTitulo->setMaxLength(30);
    MeObservacao = new QPlainTextEdit(TaShPadrao);
    MeObservacao->setObjectName(QStringLiteral("MeObservacao"));
    MeObservacao->setLineWrapMode(QPlainTextEdit::NoWrap);
    // A fixed-width font makes equal column numbers line up on screen, and with wrapping off each
    // text block is one visible line, so the position labels match what is seen.
    MeObservacao->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    LbLinha = new QLabel(QStringLiteral("1"), TaShPadrao);
    LbLinha->setObjectName(QStringLiteral("LbLinha"));
    LbColuna = new QLabel(QStringLiteral("1"), TaShPadrao);
    LbColuna->setObjectName(QStringLiteral("LbColuna"));
    auto* posicao = new QHBoxLayout;
    posicao->addWidget(new QLabel(QStringLiteral("Linha:"), TaShPadrao));
    posicao->addWidget(LbLinha);
    posicao->addWidget(new QLabel(QStringLiteral("Coluna:"), TaShPadrao));
    posicao->addWidget(LbColuna);
    posicao->addStretch(1);
    layout->addRow(QString::fromUtf8("Título"), DBEdTitulo);
    layout->addRow(QString::fromUtf8("Descrição do Serviço"), MeObservacao);
    layout->addRow(posicao);
    MeObservacao->installEventFilter(this);
    connect(MeObservacao, &QPlainTextEdit::cursorPositionChanged, this, &TFrmCadOBSPadrao::atualizarPosicao);

    QuOBSPadrao = criarQuOBSPadrao(this);
    new db::FieldBinder(QuOBSPadrao, QStringLiteral("OBS_TITULO"), DBEdTitulo);
    // Moving to another record has to reload the memo by hand, since no binder does it.
    connect(QuOBSPadrao, &db::DataSet::scrolled, this, &TFrmCadOBSPadrao::atualizarRotulos);

    try {
        limites_ = StandardNoteRules::limites(ui::empresaDoCadastro(configuracaoEmpresa().EM_RECDESPCOD),
                                              db::connection());
    } catch (const std::exception&) {
        // If the limits cannot be read, the form still opens, with the default values of the
        // structure.
        limites_ = {};
    }
    setPrimeiroCampo(DBEdTitulo);
    setDataSet(QuOBSPadrao);
    abrirVazio();
}

QStringList TFrmCadOBSPadrao::linhasDigitadas() const
{
    const QString texto = MeObservacao->toPlainText();
    // Splitting an empty string would give one empty line, so an empty memo is turned into an
    // empty list. A final line break does count: "a" followed by a break gives two lines, the
    // second empty.
    return texto.isEmpty() ? QStringList() : texto.split(QLatin1Char('\n'));
}

void TFrmCadOBSPadrao::atualizarRotulos()
{
    // The memo's signals are blocked while its text is replaced, so cursorPositionChanged does not
    // arrive; that is why atualizarPosicao is called explicitly at the end.
    const QSignalBlocker bloqueio(MeObservacao);
    // A closed or empty dataset and a new record show an empty memo. While an existing record is
    // being edited nothing is loaded, or the typed text would be replaced by the stored one.
    if (!QuOBSPadrao->isOpen() || QuOBSPadrao->isEmpty() ||
        QuOBSPadrao->state() == db::DataSet::State::Insert)
        MeObservacao->clear();
    else if (!QuOBSPadrao->isEditing())
        MeObservacao->setPlainText(StandardNoteRules::linhasDoRegistro(*QuOBSPadrao).join(QLatin1Char('\n')));
    atualizarPosicao();
}

void TFrmCadOBSPadrao::atualizarPosicao()
{
    const QTextCursor cursor = MeObservacao->textCursor();
    // Qt counts blocks and positions from zero and the labels from one: the third character of the
    // second line is block 1, position 2, shown as 2 and 3.
    LbLinha->setText(QString::number(cursor.blockNumber() + 1));
    LbColuna->setText(QString::number(cursor.positionInBlock() + 1));
}

bool TFrmCadOBSPadrao::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == MeObservacao && event->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(event);
        // Handled before the limits, so that Escape cancels from inside the memo too.
        if (tecla->key() == Qt::Key_Escape) {
            BtnCancelarClick();
            return true;
        }
        using T = StandardNoteRules::Tecla;
        T tipo = T::Outra;
        // Backspace and Enter carry text of their own, so they are recognised before the test for
        // keys without text. Down has none and would otherwise pass unchecked.
        if (tecla->key() == Qt::Key_Backspace)
            tipo = T::Backspace;
        else if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter)
            tipo = T::Enter;
        else if (tecla->key() == Qt::Key_Down)
            tipo = T::Baixo;
        else if (tecla->text().isEmpty())
            return TKvRegistryForm::eventFilter(watched, event);  // arrows, modifiers
        const QTextCursor cursor = MeObservacao->textCursor();
        // Uses the position before the key takes effect, counted from one. Returning true swallows
        // a refused key, so the memo does not change.
        if (!StandardNoteRules::teclaAceita(tipo, cursor.blockNumber() + 1, cursor.positionInBlock() + 1,
                                            limites_))
            return true;
    }
    return TKvRegistryForm::eventFilter(watched, event);
}

bool TFrmCadOBSPadrao::validar()
{
    // Checks the whole text again, because text pasted or dropped with the mouse does not pass
    // through the key filter. An empty answer means accepted.
    const QString recusa = StandardNoteRules::verificar(linhasDigitadas(), limites_);
    if (!recusa.isEmpty()) {
        MessageService::error(QStringLiteral("KvMarlo"), recusa);
        MeObservacao->setFocus();
        return false;
    }
    // A title made only of spaces counts as missing.
    if (QuOBSPadrao->value(QStringLiteral("OBS_TITULO")).toString().trimmed().isEmpty()) {
        MessageService::error(legenda(), QStringLiteral("Favor Preencher o Titulo"));
        MessageService::error(legenda(),
                              QString::fromUtf8("Não foi possível Gravar este registro no momento."));
        DBEdTitulo->setFocus();
        return false;
    }
    return true;
}

void TFrmCadOBSPadrao::antesDoPost(db::Transaction&)
{
    // Without this step the record would be posted without what was typed in the memo.
    StandardNoteRules::gravarLinhas(*QuOBSPadrao, linhasDigitadas());
}

QVariant TFrmCadOBSPadrao::pesquisar()
{
    QString codigo, registro;
    ui::PesquisaObservacaoPadrao(QString(), codigo, registro);
    return ui::RegistryRecord::chaveInteira(registro);
}

}  // namespace kv::registries
