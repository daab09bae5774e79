#include "reports/Contexto.h"

#include "translation/Dicionario.h"

namespace vortiga::gerencial {

relatorio::Opcoes opcoesRelatorio(const QSqlDatabase& db, quint8 idioma, const relatorio::Medidor* medidor)
{
    relatorio::Opcoes o;
    o.medidor = medidor;
    if (idioma != 0) {
        std::shared_ptr<const Dicionario> d = Dicionario::daConexao(db);
        o.traduz = [d, idioma](const QString& t) {
            // A row without a text in that language leaves the Portuguese caption.
            const QString r = d ? d->traduz(t, idioma) : t;
            return r.isEmpty() ? t : r;
        };
    }
    return o;
}

QString dataEmissao(const QDate& d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace vortiga::gerencial
