#include "finance/bank/forms/ChequeWindowShared.h"

#include "common/ConfiguracaoGlobal.h"
#include "common/IniRoutines.h"
#include "common/TConfigurarImpressora.h"
#include "db/DataSet.h"
#include "finance/bank/BankGrids.h"
#include "finance/bank/forms/FormShared.h"
#include "ui/forms/SearchPresetRunner.h"
#include "ui/forms/TFgaPrint.h"
#include "ui/forms/TSearchQuery.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace kv::finance::bank {

std::optional<ContaBancaria> mostrarConta(QLineEdit* codigo, QLabel* legenda)
{
    const std::optional<ContaBancaria> c = contaPorCodigo(codigo->text().trimmed());
    if (!c) {
        codigo->clear();
        legenda->clear();
        return std::nullopt;
    }
    legenda->setText(c->bancoNome + QStringLiteral("  Ag. ") + c->agencia + QStringLiteral("  C/C ") +
                     c->conta);
    return c;
}

QString pesquisarContaCorrente()
{
    QString codigo, registro;
    ui::PesquisaContaCorrente(QStringLiteral("frmCadCCorrente"), codigo, registro);
    return codigo.trimmed();
}

void ligarImpressora(QWidget* janela, QPushButton* propriedades, QPushButton* configura)
{
    QObject::connect(propriedades, &QPushButton::clicked, janela, [janela] {
        QPrinter printer;
        QPrintDialog dialogo(&printer, janela);
        dialogo.exec();
    });
    QObject::connect(configura, &QPushButton::clicked, janela, [] { ui::TFgaPrint::Executar(); });
}

using comum::kFormatoData;

QLineEdit* campoDeData(QWidget* pai, const QDate& valor)
{
    auto* e = new QLineEdit(pai);
    e->setInputMask(QStringLiteral("99/99/9999;_"));
    e->setMinimumWidth(105);
    e->setMaximumWidth(120);
    if (valor.isValid())
        e->setText(valor.toString(kFormatoData));
    return e;
}

QDate dataDoCampo(const QLineEdit* campo)
{
    return QDate::fromString(campo->text(), kFormatoData);
}

QLineEdit* campoDigitos(QWidget* pai, int tamanho)
{
    auto* e = new QLineEdit(pai);
    e->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,%1}").arg(tamanho)), e));
    e->setMaxLength(tamanho);
    return e;
}

QString localidadeDoCheque()
{
    return LerIni(QStringLiteral("Cheque"), QStringLiteral("Localidade"),
                  configuracaoGlobal().municipio.trimmed(), QStringLiteral("KVMARLO.INI"))
        .trimmed();
}

void gravarLocalidadeDoCheque(const QString& localidade)
{
    GravarIni(QStringLiteral("Cheque"), QStringLiteral("Localidade"), localidade.trimmed(),
              QStringLiteral("KVMARLO.INI"));
}

void soltarCampos(QWidget* janela)
{
    for (QLineEdit* campo : janela->findChildren<QLineEdit*>())
        QObject::disconnect(campo, nullptr, janela, nullptr);
}

GrupoImpressora grupoImpressora(QWidget* janela)
{
    GrupoImpressora g;
    g.grupo = new QGroupBox(QStringLiteral("Configuração da Impressora"), janela);
    auto* l = new QGridLayout(g.grupo);
    g.impressora = new QLabel(g.grupo);
    g.caminho = new QLabel(g.grupo);
    l->addWidget(g.impressora, 0, 0);
    l->addWidget(g.caminho, 1, 0);
    g.propriedades = new QPushButton(QStringLiteral("&Propriedades"), g.grupo);
    g.configura = new QPushButton(QStringLiteral("&Configura"), g.grupo);
    g.propriedades->setAutoDefault(false);
    g.configura->setAutoDefault(false);
    l->addWidget(g.propriedades, 0, 1);
    l->addWidget(g.configura, 1, 1);
    g.visualiza = new QCheckBox(QStringLiteral("Visualizar Impressão"), g.grupo);
    g.visualiza->setObjectName(QStringLiteral("ChBoVisualiza"));
    g.visualiza->setChecked(true);
    l->addWidget(g.visualiza, 2, 0);
    l->setColumnStretch(0, 1);
    mostrarImpressora(g.impressora, g.caminho);
    ligarImpressora(janela, g.propriedades, g.configura);
    QObject::connect(g.propriedades, &QPushButton::clicked, janela,
                     [g] { mostrarImpressora(g.impressora, g.caminho); });
    return g;
}

QString legendaDaConta(const ContaBancaria& c)
{
    return c.bancoNome + QStringLiteral(" - ") + c.agencia + QStringLiteral(" - ") + c.conta +
           QStringLiteral(" - ") + c.apelido;
}

void mostrarImpressora(QLabel* nome, QLabel* caminho)
{
    TConfigurarImpressora configuracao;
    configuracao.Carregar();
    nome->setText(QStringLiteral("Nome: ") + QPrinterInfo::defaultPrinterName());
    caminho->setText(QStringLiteral("Caminho: ") + configuracao.PathImpressora.trimmed());
}

}  // namespace kv::finance::bank
