#include "registries/forms/OrdaloClientImport.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/ConfiguracaoGlobal.h"
#include "registries/ParticipantFileImport.h"
#include "ui/SearchPresets.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QProgressBar>

namespace kv::registries::ordalo {

QString pastaProposta()
{
    return QDir(configuracaoGlobal().dados).filePath(QStringLiteral("Fiscal"));
}

QString arquivoProposto()
{
    return QDir(pastaProposta()).filePath(QStringLiteral("CFA.DB"));
}

QString escolherArquivo(QWidget* parent, const QString& atual)
{
    const QString pasta = atual.trimmed().isEmpty() ? pastaProposta() : QFileInfo(atual).absolutePath();
    return QFileDialog::getOpenFileName(parent, QStringLiteral("Selecionar arquivo de clientes do Ordalo"),
                                        pasta,
                                        QStringLiteral("Arquivos de Cliente/Fornecedor (CFA*.DB CFA*.db)"));
}

bool importar(QLineEdit* arquivo, QProgressBar* barra, QWidget* painel)
{
    struct Espera {
        QWidget* painel;
        Espera(QWidget* p) : painel(p) { QApplication::setOverrideCursor(Qt::WaitCursor); }
        ~Espera()
        {
            QApplication::restoreOverrideCursor();
            if (painel)
                painel->hide();
        }
    };
    const ConfiguracaoEmpresa& c = configuracaoEmpresa();
    std::optional<ParticipantFileImport::Resultado> r;
    {
        Espera espera(painel);
        if (barra)
            barra->setFormat(QStringLiteral("Importando clientes/fornecedores..."));
        r = ParticipantFileImport::importar(arquivo->text(), ui::empresaDoCadastro(c.EM_CLIENTECOD),
                                            c.CECODEMP, [barra, painel](int feito, int total) {
                                                if (painel)
                                                    painel->show();
                                                if (barra) {
                                                    barra->setRange(0, total);
                                                    barra->setValue(feito);
                                                }
                                                QApplication::processEvents(
                                                    QEventLoop::ExcludeUserInputEvents);
                                            });
    }
    if (!r)
        arquivo->setFocus();
    return r.has_value();
}

}  // namespace kv::registries::ordalo
