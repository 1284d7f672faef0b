/*
 * Asks for a file name and either writes the held lines there or just confirms the name. Both
 * static functions run a dialog on the stack; modo_ decides in BtnSalvarClick which of the two
 * happens. confirmado_ is set just before accept, and EscolherArquivo reads it to tell a confirmed
 * name from a closed dialog.
 */
#include "ui/forms/TfgaSaveF.h"

#include "common/ConfiguracaoGlobal.h"
#include "platform/AppPaths.h"
#include "platform/MessageService.h"
#include "platform/Win1252.h"
#include "platform/gui/ModalRunner.h"

#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kv::ui {

TfgaSaveF::TfgaSaveF(Modo modo, const QStringList& linhas, QWidget* parent)
    : QDialog(parent), modo_(modo), linhas_(linhas)
{
    setObjectName(QStringLiteral("fgaSaveF"));
    setWindowTitle(QStringLiteral("Salvar Arquivo"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Nome Arquivo"), this));
    // Created without a parent; addLayout below hands it to the outer layout, which then owns it.
    auto* row = new QHBoxLayout;
    nome_ = new QLineEdit(this);
    nome_->setObjectName(QStringLiteral("EdNomeArquivo"));
    row->addWidget(nome_, 1);
    auto* browse = new QPushButton(QStringLiteral("..."), this);
    browse->setObjectName(QStringLiteral("BtnProcurar"));
    row->addWidget(browse);
    layout->addLayout(row);
    auto* buttons = new QHBoxLayout;
    auto* save = new QPushButton(QStringLiteral("&Salvar"), this);
    save->setObjectName(QStringLiteral("BtnSalvar"));
    auto* close = new QPushButton(QStringLiteral("&Fechar"), this);
    close->setObjectName(QStringLiteral("BtnFechar"));
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(save, &QPushButton::clicked, this, &TfgaSaveF::BtnSalvarClick);
    connect(browse, &QPushButton::clicked, this, &TfgaSaveF::BtnProcurarClick);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

void TfgaSaveF::BtnProcurarClick()
{
    const QString chosen = QFileDialog::getSaveFileName(
        this, QStringLiteral("Salvar relatório texto como..."), executableFolder(), filtro);
    // A cancelled file dialog returns an empty string, and the name already typed is kept.
    if (!chosen.isEmpty())
        nome_->setText(chosen);
}

void TfgaSaveF::BtnSalvarClick()
{
    const QString name = nome_->text().trimmed();
    if (name.isEmpty())
        return;
    if (QFile::exists(name)) {
        // Any answer but Yes returns with the dialog still open, so another name can be typed.
        if (MessageService::question(PegarNomeModulo(),
                                     QStringLiteral("Arquivo já existe! Deseja Sobrepor?")) !=
            MessageButton::Yes)
            return;
        QFile::remove(name);
    }
    // Choose mode ends here without writing; the content is left to the caller.
    if (modo_ == Modo::Escolher) {
        confirmado_ = true;
        accept();
        return;
    }
    QFile out(name);
    QByteArray bytes;
    // The whole content is built first so that one comparison with bytes.size() detects a short
    // write. The file is opened without text mode, which on Windows would turn each "\r\n" into
    // "\r\r\n".
    for (const QString& line : linhas_)
        bytes += win1252::encode(line) + "\r\n";
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) {
        MessageService::error(PegarNomeModulo(), QStringLiteral("Ocorreu um erro.\n") + out.errorString());
        // After a failed write the dialog stays open and confirmado_ stays false.
        return;
    }
    out.close();
    MessageService::information(PegarNomeModulo(), QStringLiteral("Arquivo gerado com sucesso."));
    confirmado_ = true;
    accept();
}

void TfgaSaveF::SalvarArquivo(const QString& arquivo, const QStringList* linhas)
{
    QStringList held;
    if (linhas) {
        held = *linhas;
    } else {
        QFile in(arquivo);
        if (in.open(QIODevice::ReadOnly)) {
            const QString text = win1252::decode(in.readAll());
            // "a\r\nb\r\n" splits into "a\r", "b\r" and "". The loop drops each "\r" and the last
            // empty piece is removed, because saving ends every line with "\r\n" and would
            // otherwise add a blank one.
            held = text.split(QStringLiteral("\n"));
            for (QString& line : held)
                if (line.endsWith(u'\r'))
                    line.chop(1);
            if (!held.isEmpty() && held.last().isEmpty())
                held.removeLast();
        }
    }
    TfgaSaveF dialog(Modo::Salvar, held);
    ModalRunner::exec(dialog);
}

bool TfgaSaveF::EscolherArquivo(QString& nome, const QString& extensao, const QString& filtro)
{
    TfgaSaveF dialog(Modo::Escolher, {});
    dialog.extensao = extensao;
    dialog.filtro = filtro;
    dialog.nome_->setText(nome);
    ModalRunner::exec(dialog);
    // nome is changed only after a confirmation; otherwise the caller keeps the value it passed
    // in.
    if (!dialog.confirmado_)
        return false;
    // Trimmed as in BtnSalvarClick, so the caller gets the very name that was checked there.
    nome = dialog.nome_->text().trimmed();
    return true;
}

}  // namespace kv::ui
