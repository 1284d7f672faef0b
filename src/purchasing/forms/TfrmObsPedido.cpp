/*
 * Edits one free text in a modal box and hands it back through notas(). The caption of BtnSair is
 * the only record of whether there is something to save: each change of MeObs resets it, and
 * notas() reads it back.
 */
#include "purchasing/forms/TfrmObsPedido.h"

#include "purchasing/forms/CamposCompras.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace kv::purchasing {

TfrmObsPedido::TfrmObsPedido(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmObsPedido"));
    setWindowTitle(QString::fromUtf8("Observação do(s) pedido(s)"));
    auto* raiz = new QVBoxLayout(this);
    MeObs = new QPlainTextEdit(this);
    MeObs->setObjectName(QStringLiteral("MeObs"));
    raiz->addWidget(MeObs, 1);
    auto* rodape = new QHBoxLayout;
    SpFonte = new QSpinBox(this);
    SpFonte->setObjectName(QStringLiteral("SpFonte"));
    SpFonte->setRange(6, 48);
    // pointSize() is -1 for a font sized in pixels, so the lower bound of 6 stands in.
    SpFonte->setValue(std::max(6, MeObs->font().pointSize()));
    rodape->addWidget(new QLabel(QStringLiteral("Fonte"), this));
    rodape->addWidget(SpFonte);
    rodape->addStretch();
    BtnSair = botaoCompras(this, "BtnSair", QStringLiteral("&Sair"));
    rodape->addWidget(BtnSair);
    raiz->addLayout(rodape);
    connect(SpFonte, &QSpinBox::valueChanged, this, [this](int tamanho) {
        QFont f = MeObs->font();
        f.setPointSize(tamanho);
        MeObs->setFont(f);
    });
    connect(MeObs, &QPlainTextEdit::textChanged, this, &TfrmObsPedido::atualizarBotao);
    // Both captions end in accept(), so the caller tells the cases apart by notas(), not by the
    // result.
    connect(BtnSair, &QPushButton::clicked, this, &QDialog::accept);
    resize(520, 300);
}

void TfrmObsPedido::atualizarBotao()
{
    // Blanks and line breaks alone count as empty.
    BtnSair->setText(MeObs->toPlainText().trimmed().isEmpty() ? QStringLiteral("&Sair")
                                                              : QStringLiteral("&Gravar"));
}

QString TfrmObsPedido::notas() const
{
    // The text goes out untrimmed, and the caption compared here must match the one set in
    // atualizarBotao().
    return BtnSair->text() == QLatin1String("&Gravar") ? MeObs->toPlainText() : QString();
}

}  // namespace kv::purchasing
