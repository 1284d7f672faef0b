-- The per-company limit of the audit log walks a company's entries in key
-- order (the oldest first) instead of counting them all; this index serves
-- that walk and every lookup by company, so it replaces the one on EMPRESA.

CREATE INDEX IX_TABLOG_EMPRESA_REGISTRO ON TABLOG (EMPRESA, TB_REGISTRO);
DROP INDEX IX_TABLOG_EMPRESA;
