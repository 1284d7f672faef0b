#include "finance/bank/forms/TFrmSelecaoCopia.h"

#include "common/ConfiguracaoGlobal.h"
#include "common/IniRoutines.h"
#include "common/TConfigurarImpressora.h"
#include "db/DatabaseError.h"
#include "finance/bank/ChequeCopies.h"
#include "finance/bank/forms/ChequeWindowShared.h"
#include "finance/bank/forms/FieldKeys.h"
#include "finance/bank/forms/FormShared.h"
#include "platform/MessageService.h"
#include "ui/TImprime.h"
#include "ui/forms/FormMessages.h"
#include "ui/forms/SearchPresetRunner.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace kv::finance::bank {

namespace {

using comum::kIni;
const QString kSecaoSelecaoCopia = QStringLiteral("TFrmSelecaoCopia");

bool lerOpcao(const char* chave)
{
    return LerIni(kSecaoSelecaoCopia, QString::fromLatin1(chave), QStringLiteral("N"), kIni)
               .trimmed()
               .toUpper() == QLatin1String("S");
}

void gravarOpcao(const char* chave, bool marcada)
{
    GravarIni(kSecaoSelecaoCopia, QString::fromLatin1(chave),
              marcada ? QStringLiteral("S") : QStringLiteral("N"), kIni);
}

}  // namespace

TFrmSelecaoCopia::TFrmSelecaoCopia(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmSelecaoCopia"));
    setWindowTitle(QStringLiteral("Módulo de Impressão"));
    auto* raiz = new QVBoxLayout(this);
    auto* faixa = new QLabel(QStringLiteral(" Emissão de Cópia de Cheques"), this);
    QFont f = faixa->font();
    f.setBold(true);
    faixa->setFont(f);
    raiz->addWidget(faixa);

    auto* grade = new QGridLayout;
    grade->addWidget(new QLabel(QStringLiteral("Conta"), this), 0, 0);
    auto* conta = new QHBoxLayout;
    EdConta = new QLineEdit(this);
    EdConta->setObjectName(QStringLiteral("EdConta"));
    EdConta->setMaxLength(8);
    EdConta->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,8}")), EdConta));
    SpConta = new QToolButton(this);
    SpConta->setText(QStringLiteral("Pesquisar"));
    SpConta->setToolTip(QStringLiteral("Pesquisar (F2)"));
    conta->addWidget(EdConta);
    conta->addWidget(SpConta);
    grade->addLayout(conta, 0, 1);
    LbConta = new QLabel(this);
    grade->addWidget(LbConta, 0, 2, 1, 2);
    grade->addWidget(new QLabel(QStringLiteral("Cheque Inicial"), this), 1, 0);
    EdChequeInicial = new QLineEdit(this);
    EdChequeInicial->setMaxLength(10);
    grade->addWidget(EdChequeInicial, 1, 1);
    grade->addWidget(new QLabel(QStringLiteral("Cheque Final"), this), 1, 2);
    EdChequeFinal = new QLineEdit(this);
    EdChequeFinal->setMaxLength(10);
    grade->addWidget(EdChequeFinal, 1, 3);
    const ChequeCopies::Assinaturas assinaturas = ChequeCopies::assinaturas(configuracaoGlobal().codigo);
    QLineEdit** campos[] = {&EdAssinatura1, &EdAssinatura2, &EdAssinatura3};
    for (int i = 0; i < 3; ++i) {
        grade->addWidget(new QLabel(QStringLiteral("Assinatura %1").arg(i + 1), this), 2 + i, 0);
        *campos[i] = new QLineEdit(assinaturas[i], this);
        (*campos[i])->setMaxLength(40);
        grade->addWidget(*campos[i], 2 + i, 1, 1, 3);
    }
    raiz->addLayout(grade);

    auto* opcoes = new QHBoxLayout;
    ChBoCruzado = new QCheckBox(QStringLiteral("Cruzado"), this);
    ChBoVisado = new QCheckBox(QStringLiteral("Visado"), this);
    ChBoVisualiza = new QCheckBox(QStringLiteral("Visualizar Impressão"), this);
    SpEdVias = new QSpinBox(this);
    SpEdVias->setRange(1, 99);
    SpEdVias->setValue(1);
    opcoes->addWidget(ChBoCruzado);
    opcoes->addWidget(ChBoVisado);
    opcoes->addWidget(new QLabel(QStringLiteral("Vias:"), this));
    opcoes->addWidget(SpEdVias);
    opcoes->addWidget(ChBoVisualiza);
    opcoes->addStretch();
    raiz->addLayout(opcoes);
    ChBoCruzado->setChecked(lerOpcao("ChBoCruzado"));
    ChBoVisado->setChecked(lerOpcao("ChBoVisado"));
    ChBoVisualiza->setChecked(lerOpcao("ChBoVisualiza"));

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    BtnImprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
    BtnConfigura = new QPushButton(QStringLiteral("&Propriedades"), this);
    Office97Button1 = new QPushButton(QStringLiteral("&Configura"), this);
    BtnSair = new QPushButton(QStringLiteral("&Sair"), this);
    for (QPushButton* b : {BtnImprimir, BtnConfigura, Office97Button1, BtnSair}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    raiz->addLayout(botoes);

    connect(EdConta, &QLineEdit::editingFinished, this, &TFrmSelecaoCopia::EdContaExit);
    connect(SpConta, &QToolButton::clicked, this, &TFrmSelecaoCopia::SpContaClick);
    connect(BtnImprimir, &QPushButton::clicked, this, &TFrmSelecaoCopia::BtnImprimirClick);
    ligarImpressora(this, BtnConfigura, Office97Button1);
    connect(BtnSair, &QPushButton::clicked, this, &QDialog::reject);
    auto* teclas = new FieldKeys(this);
    teclas->on(EdConta, [this](QKeyEvent& k) { return EdContaKeyDown(k); });
}

void TFrmSelecaoCopia::EdContaExit()
{
    const QString codigo = EdConta->text().trimmed();
    if (codigo.isEmpty()) {
        LbConta->clear();
        return;
    }
    const std::optional<ChequeCopies::Conta> c = ChequeCopies::conta(codigo);
    if (!c || !mostrarConta(EdConta, LbConta)) {
        EdConta->clear();
        LbConta->clear();
        conta_ = 0;
        return;
    }
    conta_ = c->registro;
    EdChequeInicial->setText(c->numero);
    EdChequeFinal->setText(c->numero);
}

void TFrmSelecaoCopia::SpContaClick()
{
    const QString codigo = pesquisarContaCorrente();
    if (codigo.isEmpty())
        return;
    EdConta->setText(codigo);
    EdContaExit();
}

bool TFrmSelecaoCopia::EdContaKeyDown(QKeyEvent& tecla)
{
    return FieldKeys::f2(tecla, [this] { SpContaClick(); });
}

bool TFrmSelecaoCopia::BtnImprimirClick()
{
    ui::TImprime saida;
    TConfigurarImpressora configuracao;
    configuracao.Carregar();
    // The printer for a matrix printer (or none, which refuses); the preview
    // otherwise.
    saida.SaidaImpressao = !ChBoVisualiza->isChecked() && paraAImpressora(configuracao)
                               ? ui::TSaidaImpressao::siImpressora
                               : ui::TSaidaImpressao::siTela;
    ChequeCopies::Pedido p;
    p.conta = conta_;
    p.inicial = EdChequeInicial->text();
    p.final = EdChequeFinal->text();
    p.assinaturas = {EdAssinatura1->text().trimmed(), EdAssinatura2->text().trimmed(),
                     EdAssinatura3->text().trimmed()};
    p.visado = ChBoVisado->isChecked();
    p.cruzado = ChBoCruzado->isChecked();
    p.vias = SpEdVias->value();
    try {
        return ChequeCopies::imprimir(saida, p);
    } catch (const ui::ImpressaoError& e) {
        MessageService::error(PegarNomeModulo(), e.message());
        return false;
    } catch (const db::DatabaseError& e) {
        ExibirMensagem(1, e.message(), PegarNomeModulo(), nullptr);
        return false;
    }
}

void TFrmSelecaoCopia::done(int resultado)
{
    gravarOpcao("ChBoCruzado", ChBoCruzado->isChecked());
    gravarOpcao("ChBoVisado", ChBoVisado->isChecked());
    gravarOpcao("ChBoVisualiza", ChBoVisualiza->isChecked());
    try {
        ChequeCopies::gravarAssinaturas(configuracaoGlobal().codigo,
                                        {EdAssinatura1->text().trimmed(), EdAssinatura2->text().trimmed(),
                                         EdAssinatura3->text().trimmed()});
    } catch (const db::DatabaseError& e) {
        ExibirMensagem(1, e.message(), PegarNomeModulo(), nullptr);
    }
    QDialog::done(resultado);
}

}  // namespace kv::finance::bank
