// Placeholder: the fax cover letter.
#include "documents/CapaFax.h"

namespace vortiga::documentos {

DadosCapa leDadosCapa(const QSqlDatabase& db, const ChaveProposta& chave, quint8 idioma, const QDate& hoje)
{
    (void)db;
    (void)chave;
    (void)idioma;
    (void)hoje;
    return {};
}

relatorio::Relatorio relatorioCapaFax(const DadosCapa& dados)
{
    (void)dados;
    relatorio::Relatorio r;
    r.nome = QStringLiteral("CapaFax");
    r.titulo = QStringLiteral("Capa_Fax");
    r.papel = relatorio::Papel::Carta;
    return r;
}

relatorio::Documento capaFax(const QSqlDatabase& db, const ChaveProposta& chave, quint8 idioma, const QDate& hoje,
                             const relatorio::Medidor* medidor)
{
    relatorio::Relatorio r = relatorioCapaFax(leDadosCapa(db, chave, idioma, hoje));
    relatorio::Opcoes o;
    o.medidor = medidor;
    return relatorio::monta(r, o);
}

} // namespace vortiga::documentos
